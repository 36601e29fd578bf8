#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/render/detail/view.h"
#include "engine/render/gl/painter.h"

namespace switchback {

/// The box, seen from the light, in which shadows are drawn.
struct ShadowVolume {
    Matrix4 worldToClip;
    float width = 0.0f;  ///< Of its longer side, in world units.

    /// Holds what the view sees up to `distance`. It moves and grows in coarse steps, so it mostly stands still.
    static ShadowVolume Around(const View& view, Quaternion lightRotation, float distance);

    bool operator==(const ShadowVolume&) const = default;
};

/// The depth of the shadow casters as the light sees them. Casters that stand still are kept in a layer of their own,
/// which is copied rather than drawn again.
class ShadowMap {
public:
    ShadowMap(const ContextLink& context, int side);

    /// Brings the map up to date and sets `setup` to use it.
    void Draw(Painter& painter, const ShadowVolume& volume, std::span<const DrawItem> casters, PassSetup& setup);

private:
    struct Layer {
        Layer(const ContextLink& context, int side);

        GlObject texture;
        GlObject framebuffer;
    };

    /// Sorts the casters into `_resting` and `_moving`, and says whether the resting layer must be drawn again.
    bool SortCasters(const ShadowVolume& volume, std::span<const DrawItem> casters);
    void DrawLayer(Painter& painter, const Layer& layer, std::span<const DrawItem> casters) const;

    int _side;
    std::shared_ptr<Material> _material;
    Layer _restingLayer;
    Layer _fullLayer;
    ShadowVolume _volume;
    /// Since the last redraw, on casters that have come to rest but are not yet in the resting layer.
    std::size_t _wastedIndices = 0;

    // A key stands for one mesh in one state at one place.
    std::unordered_set<std::size_t> _restingKeys;
    std::vector<std::size_t> _keys;
    int _framesSinceSample = 0;
    std::vector<std::size_t> _sampledKeys;
    std::unordered_set<std::size_t> _olderKeys;  ///< The sample before the last.
    std::vector<DrawItem> _resting;
    std::vector<DrawItem> _moving;
};

}  // namespace switchback
