#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/widget.h"

namespace switchback {

class Camera;
class CanvasPainter;

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over all cameras. Its world space is screen pixels.
    Camera,   ///< Covers the view of its camera; like an overlay while it has none.
    World,    ///< Stays where its transform puts it.
};

/// Shows the graphics under it, in hierarchy order; disabling it hides them all.
///
/// The outermost canvas is the root, whose mode and camera hold for those nested in it. A nested canvas is drawn in its
/// place in the hierarchy unless it overrides sorting.
class Canvas : public Widget {
public:
    Canvas();
    ~Canvas() override;

    void Fields(FieldVisitor& field) override;
    /// After the rectangles, and before whatever measures the screen in its creation step.
    int StepOrder() const override { return -29000; }

    bool IsRoot() const { return Outer() == nullptr; }
    Canvas& Root();
    const Canvas& Root() const;

    CanvasMode Mode() const { return Root()._mode; }
    /// Draws a canvas in camera mode, and turns touches into rays for one in the world.
    Ref<Camera> GetCamera() const { return Root()._camera; }
    void SetCamera(const Ref<Camera>& camera);
    /// The camera through which the screen sees the canvas; empty when its world is the screen.
    Ref<Camera> ViewCamera() const;
    void SetPlaneDistance(float distance);

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverridesSorting(bool overrides);
    /// Higher is in front. A nested canvas that does not override sorting has the order of the one above it.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// Screen pixels to one unit of a canvas that covers the screen.
    float ScaleFactor() const { return Root()._scaleFactor; }
    /// Gives a root canvas that covers the screen its size and pose. The engine does this every frame.
    void FitToScreen();

    /// Has the canvas around `object` painted anew before it is next drawn. Free in a run without graphics.
    static void Invalidate(const SceneObject& object);
    /// Of a root canvas.
    CanvasPainter& Painter();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;

    Canvas* Outer() const { return IsCreated() ? _outer.Get() : FindOuter().Get(); }
    Ref<Canvas> FindOuter() const;
    void OnAncestryChanged();

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    bool _overrideSorting = false;
    int _sortingOrder = 0;

    Ref<Canvas> _outer;
    float _scaleFactor = 1.0f;
    std::unique_ptr<CanvasPainter> _painter;
};

/// Where a screen point, seen through `camera`, meets the plane of `rect`, in the rectangle's own space. Without a
/// camera the world is the screen. Nothing when the plane is edge-on or behind the camera.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera);

/// In pixels.
Vector2 ScreenSize();

}  // namespace switchback
