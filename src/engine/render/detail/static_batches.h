#pragma once

#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace switchback {

class Material;
class Renderer;
struct View;

/// Renderers that lie in one square of the ground and are drawn alike, merged into one mesh.
struct StaticBatch {
    struct Key {
        std::shared_ptr<Material> material;
        Vector3 cell;  ///< Its x and z index, and in y its size.
        int layer = 0;
        bool castsShadows = false;
        bool receivesShadows = false;

        bool operator==(const Key&) const = default;
    };

    void Remove(const Renderer& member);

    /// Merges the members first if they have changed. Until a camera looks its way, a batch costs no memory.
    const Mesh& MergedMesh(const View& view);

    Key key;
    std::vector<Renderer*> members;
    Bounds bounds;  ///< Never shrinks.
    bool isStale = true;
    Mesh mesh;
};

class StaticBatches {
public:
    /// How long a renderer must have stayed as it is before it comes back into a batch.
    static constexpr long RestFrames = 60;

    /// Takes in the renderers that are ready, and drops the batches that all have left.
    void Update(std::span<Renderer* const> renderers);

    std::list<StaticBatch>& All() { return _batches; }

private:
    static bool CanJoin(const Renderer& renderer);
    void Add(Renderer& renderer);

    std::list<StaticBatch> _batches;
};

}  // namespace switchback
