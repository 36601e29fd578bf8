/*
 * Ties each canvas to its root, fits root canvases to the screen and asks for repaints. A created
 * canvas reaches its root through a cached outer canvas, which OnAncestryChanged looks up again
 * before it refits and repaints. FitToScreen turns the pixels of the screen or camera view into a
 * scale factor, a rectangle size and a world pose. Invalidate does not paint: it marks the root's
 * painter stale, and the painting follows when draws are next gathered.
 */
#include "engine/widgets/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas_painter.h"
#include "engine/widgets/canvas/canvas_scaler.h"
#include "engine/widgets/widget_system.h"

namespace switchback {
namespace {

// Divides the parent's world scale out, so that the result has the wanted scale in the world: 2
// under a parent scaled by 4 becomes a local scale of 0.5.
void SetWorldPose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    const Ref<Transform> parent = transform.Parent();
    transform.SetPositionAndRotation(position, rotation);
    transform.SetLocalScale(parent ? DivideOrZero(Vector3(scale), parent->WorldScale()) : Vector3(scale));
}

/// World units that the camera takes in from bottom to top at that distance.
float ViewHeight(const Camera& camera, float distance) {
    // The orthographic size is half the height, and distance does not matter there. In
    // perspective, a field of view of 60 degrees takes in about 115.5 units at distance 100.
    return 2.0f * (camera.IsOrthographic() ? camera.OrthographicSize()
                                           : distance * std::tan(camera.FieldOfView() * DegreesToRadians / 2.0f));
}

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("mode", _mode);
    field("camera", _camera);
    field("planeDistance", _planeDistance);
    field("overrideSorting", _overrideSorting);
    field("sortingOrder", _sortingOrder);
}

Canvas& Canvas::Root() {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

const Canvas& Canvas::Root() const {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    _camera = camera;
    FitToScreen();
    Invalidate(Owner());
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) {
        return {};
    }
    // Without a camera of its own, a canvas in the world falls back to the main camera, while one
    // in camera mode gets an empty reference and is then laid out like an overlay.
    return root._camera || root._mode == CanvasMode::Camera ? root._camera : Camera::Main();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

void Canvas::SetOverridesSorting(bool overrides) {
    _overrideSorting = overrides;
    Invalidate(Owner());
}

int Canvas::SortingOrder() const {
    // Climbs until a canvas overrides sorting or has none above it, and takes the order of that
    // one.
    const Canvas* outer = Outer();
    return outer && !_overrideSorting ? outer->SortingOrder() : _sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    Invalidate(Owner());
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsRoot()) {
        return;
    }
    const Ref<Camera> camera = ViewCamera();
    // At least one pixel each way, because the size is divided by further down.
    const Vector2 pixels = Max(camera ? camera->PixelViewport().Size() : ScreenSize(), Vector2(1.0f));
    const Ref<CanvasScaler> scaler = Owner().Find<CanvasScaler>();
    _scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : 1.0f;
    // For a view of 540 x 960 pixels and a scale factor of 0.5, the canvas measures 1080 x 1920
    // units.
    const Vector2 size = pixels / _scaleFactor;

    RectTransform& rect = GetRectTransform();
    const Vector2 center(0.5f);
    rect.SetAnchors(center, center);
    rect.SetPivot(center);
    rect.SetSizeDelta(size);
    if (camera) {
        const Transform& eye = camera->GetTransform();
        // The scale makes the canvas exactly as high as the view at the plane distance, so moving
        // the plane changes its world size but not its size on the screen.
        SetWorldPose(rect, eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(),
                     ViewHeight(*camera, _planeDistance) / size.y);
    } else {
        // With the pivot in the middle, half the screen as position puts the lower left corner at
        // the world's origin, and one world unit is one pixel.
        SetWorldPose(rect, Vector3(pixels / 2.0f, 0.0f), IdentityRotation, _scaleFactor);
    }
}

void Canvas::Invalidate(const SceneObject& object) {
    const WidgetSystem* widgets = FindPerEngine<WidgetSystem>();
    if (!widgets || !widgets->IsDrawing()) {
        return;
    }
    if (const Ref<Canvas> canvas = object.FindInParents<Canvas>(Inactive::Include)) {
        canvas->Root().Painter().Invalidate();
    }
}

CanvasPainter& Canvas::Painter() {
    if (!_painter) {
        _painter = std::make_unique<CanvasPainter>();
    }
    return *_painter;
}

void Canvas::OnCreate() {
    _outer = FindOuter();
    // Canvases further down that were created earlier may have cached another outer canvas. Those
    // not yet created ignore the call, since they look theirs up afresh until then.
    for (const Ref<Canvas>& canvas : Owner().FindAllInChildren<Canvas>(Inactive::Include)) {
        canvas->OnAncestryChanged();
    }
}

void Canvas::OnEnable() {
    PerEngine<WidgetSystem>().Add(*this);
    FitToScreen();
    Invalidate(Owner());
}

void Canvas::OnDisable() {
    PerEngine<WidgetSystem>().Remove(*this);
    Invalidate(Owner());
}

Ref<Canvas> Canvas::FindOuter() const {
    // Starts at the parent, as a search from its own object would find this canvas itself.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->Owner().FindInParents<Canvas>(Inactive::Include) : nullptr;
}

void Canvas::OnAncestryChanged() {
    if (IsCreated()) {
        _outer = FindOuter();
        FitToScreen();
        Invalidate(Owner());
    }
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    if (!camera) {
        // The point takes the rectangle's world depth, since a screen point has none.
        return Vector2(rect.PointToLocal(Vector3(screenPoint, rect.Position().z)));
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane(rect.Forward(), rect.Position()).Raycast(ray);
    return distance ? std::optional(Vector2(rect.PointToLocal(ray.PointAt(*distance)))) : std::nullopt;
}

Vector2 ScreenSize() {
    const Screen& screen = CurrentDevice().screen;
    return {screen.width, screen.height};
}

}  // namespace switchback
