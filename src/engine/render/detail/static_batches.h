#pragma once

#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/detail/walls.h"
#include "engine/render/mesh.h"

namespace switchback {

class Material;
class Renderer;
class RenderScene;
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

    /// Whether the walls of one may hide those of the other.
    bool Adjoins(const StaticBatch& other) const;

    Key key;
    std::uint64_t serial = 0;  ///< Tells it apart from every other batch, also from those that are gone.
    std::vector<Renderer*> members;
    Bounds bounds;  ///< Never shrinks.
    std::vector<Wall> walls;
    bool haveMembersChanged = true;
    bool isStale = true;
    Mesh mesh;
    std::uint64_t mergeCount = 0;  ///< Goes up with each merge of the mesh, which may change what it shows.
};

class StaticBatches {
public:
    /// How long a renderer must have stayed as it is before it comes back into a batch.
    static constexpr long RestFrames = 60;

    /// Takes in the renderers that are ready, and drops the batches that all have left.
    void Update(RenderScene& scene, const View& view);

    /// Merges the members first if they have changed. Until a camera looks its way, a batch has no mesh.
    const Mesh& MergedMesh(StaticBatch& batch, const View& view) const;

    std::list<StaticBatch>& All() { return _batches; }

private:
    static bool CanJoin(const Renderer& renderer);
    void Add(Renderer& renderer);
    void FollowMemberChange(StaticBatch& batch, const View& view);

    std::list<StaticBatch> _batches;
    std::uint64_t _lastSerial = 0;
};

}  // namespace switchback
