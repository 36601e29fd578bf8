/*
 * Gives props, ground tiles and animated objects random variation, so that copies of one thing
 * don't look alike. Each component works on the object it sits on and does its work in one pass,
 * on creation or, for the animator, on start. The random values come from Random::Looks.
 */
#include "presentation/scenery/randomizers.h"

#include "engine/animator/animator.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace switchback {

namespace {

constexpr float BandWidth = 5.0f;
constexpr float QuarterTurn = 90.0f;

float RandomFactorNearOne() {
    return Random::Looks::Range(0.9f, 1.1f);
}

}  // namespace

void RandomizeProp::OnCreate() {
    GetTransform().SetRotation(FromYaw(Random::Looks::Range(0.0f, 360.0f)));
    GetTransform().SetLocalScale(Vector3(RandomFactorNearOne()));
}

void RandomizeTile::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_tileSprites", _tileSprites);
    field("_checkerboard", _checkerboard);
    field("_randomize90Rotation", _randomize90Rotation);
}

void RandomizeTile::OnCreate() {
    if (_checkerboard && LiesOnDroppedBand()) {
        Destroy(Owner());
        return;
    }
    const Ref<SpriteRenderer> renderer = Owner().Find<SpriteRenderer>();
    if (Random::Looks::Value() > 0.5f) {
        renderer->SetFlip(true, true);
    }
    if (!_tileSprites.empty()) {
        // Indexing this way needs the integer Range to leave out its upper end.
        renderer->SetSprite(_tileSprites[Random::Looks::Range(0, static_cast<int>(_tileSprites.size()))]);
    }
    if (_randomize90Rotation) {
        Vector3 angles = GetTransform().LocalEulerAngles();
        angles.y = QuarterTurn * static_cast<float>(Random::Looks::Range(0, 4));
        GetTransform().SetLocalEulerAngles(angles);
    }
    Destroy(this);
}

// Rounds (x + z) / 5 and drops the even bands: a sum of 12 gives 2.4, so band 2, dropped, while 6
// gives 1.2, so band 1, kept. A position that isn't finite counts as dropped.
bool RandomizeTile::LiesOnDroppedBand() const {
    const Vector3 position = GetTransform().Position();
    const float band = std::nearbyint((position.x + position.z) / BandWidth);
    return !std::isfinite(band) || std::fmod(band, 2.0f) == 0.0f;
}

void RandomizeAnimationTime::OnStart() {
    const Ref<Animator> animator = Owner().Find<Animator>();
    animator->Play(animator->CurrentState(0).name, 0, Random::Looks::Value());
    animator->SetSpeed(RandomFactorNearOne());
}

}  // namespace switchback
