/*
 * Keeps a marker on the ground below its parent, with a ray cast straight down each frame. Ground
 * that is out of reach, too steep or almost touching sends the marker far below.
 */
#include "ui/world/ui_paraglider_landing.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/scene/layer.h"

namespace switchback {
namespace {

constexpr float RayLength = 20;
constexpr float FlatNormalY = 0.8f;
constexpr float Clearance = 0.1f;
constexpr float LineFromHeight = 3;
constexpr Vector3 OutOfSight{0, -50, 0};

}  // namespace

void UIParagliderLanding::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_uiLine", _uiLine);
    field("_lineAnimationCurve", _lineAnimationCurve);
}

void UIParagliderLanding::OnCreate() {
    _parentTransform = GetTransform().Parent();
    // The last key ends the loop: with it at 1.5 seconds, a clock of 4 reads the curve at 1.
    _length = _lineAnimationCurve.Keys().empty() ? 0 : _lineAnimationCurve.Keys().back().time;
}

void UIParagliderLanding::OnFrame() {
    const auto hit =
        Physics::CastRay(_parentTransform->Position(), Vectors::Down, RayLength, Layer::MaskTerrainGround());
    if (!hit || hit->normal.y <= FlatNormalY || hit->distance <= Clearance) {
        // Moved away instead of deactivated, because an inactive object would get no further
        // OnFrame to bring it back.
        GetTransform().SetLocalPosition(OutOfSight);
        return;
    }

    // Ground 5 below puts the marker at -4.9, just above the surface, and shows the line, as 5 is
    // more than 3.
    GetTransform().SetLocalPosition(Vectors::Down * (hit->distance - Clearance));
    _uiLine->SetActive(hit->distance > LineFromHeight);
    if (_uiLine->IsActiveSelf()) {
        const float time = Repeat(static_cast<float>(Time::Now()), _length);
        _uiLine->GetTransform().SetLocalPosition(Vectors::Up * _lineAnimationCurve.Evaluate(time));
    }
}

}  // namespace switchback
