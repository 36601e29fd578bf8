/*
 * Pans the camera by finger over the horizontal plane through its present position. On being
 * enabled it takes over the rig's target, clamped to the current bounds, and lets the rig glide
 * there; after that, frames pass the wanted point on to the rig while a routine shrinks the
 * smoothing to nothing. Drags move the wanted point directly, whereas a hold near the screen's
 * edge is only remembered and turned into movement frame by frame.
 */
#include "presentation/camera/observation_mode.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/pointer/event_trigger.h"
#include "presentation/camera/camera_bounds.h"
#include "presentation/camera/target_camera.h"

namespace switchback {
namespace {

constexpr ObservationMode::ScreenBorders DefaultScreenBorders{0.1f, 0.1f, 0.9f, 0.9f};

/// The camera first glides into the bounds, and only then answers the finger, ever more tightly.
constexpr float GlideSeconds = 0.25f;
constexpr float GlideSmoothTime = 0.3f;
constexpr float SmoothTimeLostPerSecond = 0.6f;

constexpr float BorderScrollSpeed = 20.0f;
constexpr float UnitsPerScreenHeight = 40.0f;
constexpr float HeightSmoothTime = 0.2f;
constexpr float HeightMaxSpeed = 20.0f;

Vector3 KeepInBounds(Vector3 position) {
    const Ref<CameraBoundsGroup> group = CameraBoundsGroup::Current();
    return group ? group->GetClosestPoint(position) : position;
}

/// What the camera would look at, level with its present target, after sliding across its own view.
Vector3 CameraMovePosition(Vector2 delta) {
    const TargetCamera& rig = TargetCamera::Instance();
    const Transform& eye = *rig.PositionTransform();
    // Shifting the eye along its own axes and finding where the sight meets the plane turns a
    // movement on the screen into one over the ground. If the sight misses the plane, the present
    // position is kept.
    const Ray sight(eye.Position() + eye.Right() * delta.x + eye.Up() * delta.y, eye.Forward());
    const std::optional<float> distance = Plane(Vectors::Up, rig.CurrentPosition()).Raycast(sight);
    return distance ? KeepInBounds(sight.PointAt(*distance)) : rig.CurrentPosition();
}

// Keeps divisions by the screen size defined when it is 0.
Vector2 NonZeroScreenSize() {
    return Max(ScreenSize(), Vector2(1.0f));
}

}  // namespace

void ObservationMode::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_eventTrigger", _eventTrigger);
    field("Scroll", _scroll);
}

void ObservationMode::SetCustomScreenBorders(ScreenBorders borders) {
    _customScreenBorders = borders;
    _isUsingCustomScreenBorders = true;
}

void ObservationMode::OnCreate() {
    _eventTrigger->Dragged().Subscribe(this, &ObservationMode::OnDrag);
    _eventTrigger->PointerDown().Subscribe(this, &ObservationMode::OnPress);
    _eventTrigger->PointerUp().Subscribe(this, &ObservationMode::OnRelease);
}

void ObservationMode::OnEnable() {
    TargetCamera& rig = TargetCamera::Instance();
    _targetPosition = KeepInBounds(rig.CurrentPosition());
    _enableTime = Time::Now();
    rig.SetTargetPosition(_targetPosition);
    rig.SetPositionSmoothTime(GlideSmoothTime);
    // Starts from the smoothing time set just above: 0.3 lost at 0.6 a second takes 0.5 seconds,
    // so about 0.75 seconds after enabling the rig follows without lag.
    StartRoutine(TightenFollow());
}

void ObservationMode::OnFrame() {
    if (Time::Now() - _enableTime < GlideSeconds) {
        return;
    }
    if (_scroll == ScrollType::ScreenBorders && _holdScreenPosition) {
        _targetPosition = CameraMovePosition(HeldDirection() * Time::Delta() * BorderScrollSpeed);
    }
    TargetCamera& rig = TargetCamera::Instance();
    // Only the height is smoothed here, since the bounds can change it suddenly and the rig's own
    // smoothing shrinks to zero.
    const float height = SmoothDamp(rig.TargetPosition().y, _targetPosition.y, _smoothCameraYVelocity, HeightSmoothTime,
                                    HeightMaxSpeed, Time::Delta());
    rig.SetTargetPosition({_targetPosition.x, height, _targetPosition.z});
}

void ObservationMode::OnDrag(const PointerEvent& event) {
    if (_scroll == ScrollType::Drag) {
        // The minus lets the scene go along with the finger. Both axes are divided by the height,
        // so they scale alike: 108 pixels on a screen 1080 high give 4 units.
        _targetPosition = CameraMovePosition(event.delta * -UnitsPerScreenHeight / NonZeroScreenSize().y);
    } else {
        OnPress(event);
    }
}

void ObservationMode::OnPress(const PointerEvent& event) {
    if (_scroll == ScrollType::ScreenBorders) {
        _holdScreenPosition = event.position / NonZeroScreenSize();
    }
}

void ObservationMode::OnRelease() {
    _holdScreenPosition.reset();
}

// Needs a held position; the caller checks for one. With the default borders, 0.95 across gives 1,
// 0.05 gives -1 and 0.5 gives 0.
Vector2 ObservationMode::HeldDirection() const {
    const ScreenBorders& borders = _isUsingCustomScreenBorders ? _customScreenBorders : DefaultScreenBorders;
    const auto side = [](float held, float low, float high) {
        return (held > high ? 1.0f : 0.0f) - (held < low ? 1.0f : 0.0f);
    };
    return {side(_holdScreenPosition->x, borders.LeftFraction, borders.RightFraction),
            side(_holdScreenPosition->y, borders.BottomFraction, borders.TopFraction)};
}

Routine ObservationMode::TightenFollow() {
    co_await Seconds(GlideSeconds);
    const Ref<TargetCamera> rig = TargetCamera::Instance();
    while (Enabled() && rig && rig->PositionSmoothTime() > 0.0f) {
        rig->SetPositionSmoothTime(std::max(rig->PositionSmoothTime() - SmoothTimeLostPerSecond * Time::Delta(), 0.0f));
        co_await NextFrame();
    }
}

}  // namespace switchback
