#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/detail/draw_list.h"
#include "engine/render/gl/gl_object.h"

namespace switchback {

class Material;
class Mesh;

/// Leaves out the static batches that the last picture from the same camera showed none of, because nearer things
/// hid them all. Whatever is left out has its box tested instead, so it comes back one picture after it shows again.
/// After a jump of the camera every batch is drawn, since the last picture then tells nothing.
class OcclusionCulling {
public:
    explicit OcclusionCulling(ContextLink context);

    /// Takes the hidden batches out of the list's opaque items and gives some of the others queries to draw with.
    /// Gives the boxes of those taken out, to be drawn after the opaque items.
    std::span<const DrawItem> Cull(std::uint64_t cameraId, const View& view, DrawList& list);

private:
    /// A batch is looked at again this often while it shows, so that the queries cost little.
    static constexpr std::uint64_t ShowingCheckInterval = 8;
    /// What a camera has not drawn for this many pictures is forgotten.
    static constexpr std::uint64_t ForgetAfter = 120;

    struct Watch {
        std::unique_ptr<GlObject> query;
        bool isPending = false;
        bool isHidden = false;
        std::uint64_t lastPicture = 0;
        std::uint64_t queryPicture = 0;  ///< The picture that its query counts pixels of.
        std::uint64_t mergeCount = 0;    ///< The batch's, when it was last drawn or left out.
    };

    struct Sight {
        View lastView;
        View previousView;
        std::uint64_t picture = 0;   ///< How many it has drawn.
        std::uint64_t lastCull = 0;  ///< When it last drew, by the count of all cameras' pictures.
        long lastFrame = 0;          ///< The engine's frame in which it last drew.
        std::unordered_map<std::uint64_t, Watch> batches;  ///< By serial.
    };

    /// Whether the last picture's findings still hold.
    static bool IsSteady(const View& last, const View& now);

    void TakeResults(Sight& sight, bool isSteady);
    void Forget(Sight& sight);
    bool Review(Sight& sight, const View& view, DrawItem& item);
    /// Starts a query for the batch unless one is still running.
    std::uint32_t QueryFor(Watch& watch, std::uint64_t picture);
    void AddProbe(const SlopedBox& box, std::uint32_t query);

    ContextLink _context;
    std::shared_ptr<Material> _probeMaterial;
    std::shared_ptr<Mesh> _cube;
    std::unordered_map<std::uint64_t, Sight> _sights;  ///< By camera.
    std::uint64_t _pictureCount = 0;
    std::vector<DrawItem> _probes;
};

}  // namespace switchback
