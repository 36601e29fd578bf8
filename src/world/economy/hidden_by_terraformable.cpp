/*
 * Hides an object until its tile is unlocked, then pops it up with an elastic scale. OnStart finds
 * the tile, registers with it and hides the object if the tile is still locked. Show later starts
 * the routine that brings it back.
 */
#include "world/economy/hidden_by_terraformable.h"

#include "engine/assets/fields.h"
#include "engine/tweens/transform_tweens.h"
#include "game/levels/map_builder.h"
#include "game/levels/normal_level.h"
#include "world/economy/terraformable_interactable.h"

namespace switchback {
namespace {

constexpr float FirstRevealDelay = 0.75f;
constexpr float RevealInterval = 0.25f;
constexpr float DipDepth = 0.5f;
constexpr float PopSeconds = 1.0f;
constexpr float PopPeriod = 1.0f;

}  // namespace

void HiddenByTerraformable::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_type", _type);
    field("_amplitude", _amplitude);
    field("_rootAnimation", _rootAnimation);
    field("_terraformable", _terraformable);
}

void HiddenByTerraformable::OnStart() {
    if (!_rootAnimation) {
        _rootAnimation = GetTransform();
    }
    // The lookup uses the local position, so it has to come before LeaveTheStaticMeshes changes
    // the parent.
    if (!_terraformable && NormalLevel::Current()) {
        _terraformable = NormalLevel::Current()->GetTile(GetTransform().LocalPosition());
    }
    if (!_terraformable) {
        // Without a tile the object simply stays visible.
        SetEnabled(false);
        return;
    }

    _terraformable->RegisterHiddenByTerraformable(this);
    LeaveTheStaticMeshes();
    // The scale is read before it is set to zero, because Reveal grows the object back to it.
    _originalScale = _rootAnimation->LocalScale();
    if (!_terraformable->IsUnlocked()) {
        _isHidden = true;
        Owner().SetActive(false);
        _rootAnimation->SetLocalScale(Vectors::Zero);
    }
}

void HiddenByTerraformable::LeaveTheStaticMeshes() {
    const Ref<MapBuilder> builder = MapBuilder::Current();
    if (builder && GetTransform().IsUnder(*builder->StaticTransform())) {
        GetTransform().SetParent(builder->HiddenByTerraformablesTransform());
    }
}

void HiddenByTerraformable::Show(int index) {
    // The routine runs on the tile, since this object is inactive while it is hidden.
    _terraformable->StartRoutine(Reveal(index));
}

Routine HiddenByTerraformable::Reveal(int index) {
    // Index 0 waits 0.75 seconds and index 2 waits 0.75 + 0.25 * 2 = 1.25.
    co_await Seconds(FirstRevealDelay + RevealInterval * static_cast<float>(index));
    Owner().SetActive(true);
    _isHidden = false;

    const Vector3 position = _rootAnimation->Position();
    _rootAnimation->SetPosition(position + Vectors::Down * DipDepth);
    co_await NextFrame();
    _rootAnimation->SetPosition(position);
    TweenScale(_rootAnimation, _originalScale, PopSeconds).Eased(Easing::OutElastic(_amplitude, PopPeriod));
}

}  // namespace switchback
