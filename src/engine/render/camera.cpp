/*
 * Turns a camera's settings and its object's pose into projections, screen and world conversions,
 * and the View used for drawing. Projection is the common base: the conversions and CurrentView
 * all use it, and it takes its aspect from PixelViewport, so a resized screen or target takes
 * effect by itself. Enabling and disabling add the camera to and remove it from the per-engine
 * RenderScene, where Main looks for it.
 */
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/render/detail/render_scene.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"

namespace switchback {

namespace {

// Limits that keep a projection finite.
constexpr float MinExtent = 0.001f;
// At 180 degrees the tangent of half the angle has no finite value.
constexpr float MaxFieldOfView = 179.0f;

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : PerEngine<RenderScene>().Cameras()) {
        // If several cameras are marked, the first in the scene's list wins.
        if (camera->_isMain) {
            return camera;
        }
    }
    return {};
}

void Camera::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("isMain", _isMain);
    field("fieldOfView", _fieldOfView);
    field("isOrthographic", _isOrthographic);
    field("orthographicSize", _orthographicSize);
    field("nearDistance", _nearDistance);
    field("farDistance", _farDistance);
    field("cullingMask", _cullingMask);
    field("order", _order);
    field("clears", _clears);
    field("backgroundColor", _backgroundColor);
    field("viewport", _viewport);
    field("depthMode", _depthMode);
}

void Camera::SetDistances(float nearDistance, float farDistance) {
    _nearDistance = nearDistance;
    _farDistance = farDistance;
}

Rect Camera::PixelViewport() const {
    const Screen& screen = CurrentDevice().screen;
    const Vector2 size = _target ? Vector2(_target->Width(), _target->Height()) : Vector2(screen.width, screen.height);
    return Rect::FromMinMax(_viewport.Min() * size, _viewport.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelViewport();
    // An empty viewport has no ratio, and 1 avoids dividing by a zero height.
    return pixels.IsEmpty() ? 1.0f : pixels.width / pixels.height;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    const Vector3 local = transform.DirectionToLocal(world - transform.Position());
    const Vector2 clip(ProjectPoint(Projection(), local));
    // Clip coordinates run from -1 to 1, so 0 becomes 0.5, the middle of the viewport.
    return {PixelViewport().PointAt(clip * 0.5f + 0.5f), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect pixels = PixelViewport();
    // The reverse mapping: in a viewport 800 pixels wide from 0, x = 600 gives (600 - 400) * 2 /
    // 800 = 0.5. The lower limit on the size avoids a division by zero.
    const Vector2 clip = (Vector2(screen) - pixels.Center()) * 2.0f / Max(pixels.Size(), Vector2(MinExtent));
    const Matrix4 projection = Projection();
    // The diagonal holds the projection's scales. In perspective the offset grows with distance:
    // at 90 degrees, clip y 0.5 lies 5 up at distance 10. An orthographic camera of size 5 gives
    // 2.5 at any distance.
    const Vector2 sideways = clip / Vector2(projection[0][0], projection[1][1]) * (_isOrthographic ? 1.0f : screen.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(Vector3(sideways, screen.z));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen, _nearDistance));
    return {origin, ScreenToWorldPoint(Vector3(screen, _farDistance)) - origin};
}

void Camera::Render() {
    if (FramePainter* painter = FramePainter::Find(); painter && _target) {
        painter->DrawToTarget(*this);
    }
}

const View& Camera::CurrentView() const {
    const Transform& transform = GetTransform();
    const Matrix4 projection = Projection();
    // The zero matrix that _viewPose starts with matches no real pose, so the first call builds
    // the view.
    if (transform.LocalToWorld() != _viewPose || projection != _view.projection) {
        _viewPose = transform.LocalToWorld();
        // Read from right to left: move the camera to the origin, undo its rotation, then project.
        // The object's scale is left out.
        const Matrix4 worldToClip = projection * glm::mat4_cast(Inverse(transform.Rotation())) *
                                    ComposeMatrix(-transform.Position(), IdentityRotation, Vectors::One);
        _view = {.eye = transform.Position(),
                 .right = transform.Right(),
                 .up = transform.Up(),
                 .forward = transform.Forward(),
                 .nearDistance = _nearDistance,
                 .farDistance = _farDistance,
                 .projection = projection,
                 .worldToClip = worldToClip,
                 .frustum = Frustum(worldToClip)};
    }
    // Set on every call, outside the cache check, because the bend can change while the camera
    // stands still. A right axis of (1, 0, 0) gives the heading (0, 1), which is +z.
    _view.bend = _bends ? PerEngine<RenderScene>().CurrentBend() : Bend();
    // Taken from the right axis, the heading also holds for a camera that looks straight down.
    _view.bend.direction = Normalized(Vector2(-_view.right.z, _view.right.x));
    return _view;
}

void Camera::OnEnable() {
    PerEngine<RenderScene>().Add(*this);
}

void Camera::OnDisable() {
    PerEngine<RenderScene>().Remove(*this);
}

Matrix4 Camera::Projection() const {
    // Perspective divides by depth and needs a near distance above zero; an orthographic camera
    // does not.
    const float nearDistance = _isOrthographic ? _nearDistance : std::max(_nearDistance, MinExtent);
    // Swapped distances still leave a range: near 0.3 with far 0.1 gives a far distance of 0.301.
    const float farDistance = std::max(_farDistance, nearDistance + MinExtent);
    if (!_isOrthographic) {
        return PerspectiveMatrix(Clamp(_fieldOfView, MinExtent, MaxFieldOfView), Aspect(), nearDistance, farDistance);
    }
    const float top = std::max(_orthographicSize, MinExtent);
    const float right = top * Aspect();
    return OrthographicMatrix(-right, right, -top, top, nearDistance, farDistance);
}

}  // namespace switchback
