/*
 * Finds the front-most graphic under a screen point that catches touches. One `HitSearch` goes
 * through the root canvases in turn and keeps the best graphic so far with its depth, so graphics
 * on different canvases compete directly. Conditions on the graphic and its surroundings are
 * checked before its own rectangle.
 */
#include "engine/widgets/pointer/hit_test.h"

#include "engine/render/camera.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_walk.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/widget_system.h"

namespace switchback {
namespace {

/// The order in which things are drawn: greater is in front, and among equals whatever comes later.
struct Depth {
    // The comparison goes through the members in the order in which they are declared, so moving
    // one changes which things are in front.
    int cameraOrder = 0;
    int sortingOrder = 0;
    float nearness = 0.0f;
    std::size_t sheet = 0;  ///< Counts the canvases that sort on their own.

    auto operator<=>(const Depth&) const = default;
};

bool Covers(const Graphic& graphic, Vector2 screenPoint, const Ref<Camera>& camera) {
    const RectTransform& rect = graphic.GetRectTransform();
    const Vector3 scale = rect.WorldScale();
    const std::optional<Vector2> point = ScreenToLocal(rect, screenPoint, camera);
    // A rectangle flattened to zero on either axis covers nothing.
    return scale.x != 0.0f && scale.y != 0.0f && point && rect.LocalRect().Contains(*point);
}

class HitSearch {
public:
    explicit HitSearch(Vector2 screenPoint) : _screenPoint(screenPoint) {}

    void Search(const Canvas& root) {
        const Ref<Camera> camera = root.ViewCamera();
        const std::optional<Vector2> inRoot = ScreenToLocal(root.GetRectTransform(), _screenPoint, camera);
        // Without a point on the root there is nothing to compare with clips, and a world canvas
        // needs a camera to be seen.
        if (!inRoot || (root.Mode() == CanvasMode::World && !camera)) {
            return;
        }
        // A canvas without a camera gets the highest order and so beats those drawn by cameras,
        // unless one has that same order.
        const int cameraOrder = camera ? camera->Order() : std::numeric_limits<int>::max();
        // The sign is turned so that nearer compares greater: a z of 5 becomes -5, which beats
        // -10.
        const float nearness = camera ? -camera->WorldToScreenPoint(root.GetTransform().Position()).z : 0.0f;

        // Numbers the root before the walk, so that canvases sorting on their own inside it get
        // higher numbers.
        SheetOf(root);
        WalkCanvas(root, Faded::Include, [&](Graphic& graphic, const CanvasContext& context) {
            const Depth depth{cameraOrder, context.sortingCanvas->SortingOrder(), nearness,
                              SheetOf(*context.sortingCanvas)};
            // The clip is tested with the point in the root's space, not the graphic's own.
            const bool isReachable = graphic.CatchesTouches() && context.hasRaycaster && context.groupsCatchTouches &&
                                     (!context.clip || context.clip->Contains(*inRoot));
            // Allowing equal depth lets the later graphic win. `Covers` comes last, so it runs
            // just for graphics that could become the best.
            if (isReachable && (!_best || depth >= _bestDepth) && Covers(graphic, _screenPoint, camera)) {
                _best = graphic;
                _bestDepth = depth;
            }
        });
    }

    const Ref<Graphic>& Best() const { return _best; }

private:
    // A canvas seen before keeps its number; a new one gets the count so far, starting from 0.
    std::size_t SheetOf(const Canvas& canvas) { return _sheets.try_emplace(canvas.Id(), _sheets.size()).first->second; }

    Vector2 _screenPoint;
    std::map<ObjectId, std::size_t> _sheets;
    Ref<Graphic> _best;
    Depth _bestDepth;
};

}  // namespace

Ref<Graphic> GraphicAt(Vector2 screenPoint) {
    WidgetSystem& widgets = PerEngine<WidgetSystem>();
    // Has to come first, because the search reads canvases and rectangles as they stand.
    widgets.Settle();
    HitSearch search(screenPoint);
    for (const Ref<Canvas>& canvas : widgets.Canvases()) {
        // Canvases inside a root are met during its walk, so they start no search of their own.
        if (canvas->IsRoot()) {
            search.Search(*canvas);
        }
    }
    return search.Best();
}

}  // namespace switchback
