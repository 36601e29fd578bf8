#include "engine/render/gl/occlusion_culling.h"

#include <cmath>

#include "engine/assets/content.h"
#include "engine/render/detail/static_batches.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"

namespace switchback {

namespace {

/// Steps of the eye, in world units, and turns of its gaze, as cosines, that the last picture's findings survive.
constexpr float SteadyStep = 1.0f;
constexpr float SteadyTurnCosine = 0.9986f;  // 3 degrees.
constexpr float SteadyZoom = 0.01f;          // As a share of the projection's scale.
/// How far, in world units, a side of the view may move out and still count as where it was.
constexpr float UnmovedSide = 0.001f;
/// A box this many near distances from the eye may be cut by the near side of the view, and is never left out.
constexpr float NearMargin = 4.0f;

/// The box turned into the unit cube's place: scaled, sheared up along its slope, then moved.
Matrix4 PlacementOf(const SlopedBox& box) {
    Matrix4 shear(1.0f);
    shear[0].y = box.slope.x;
    shear[2].y = box.slope.y;
    return ComposeMatrix(box.level.center, IdentityRotation, Vectors::One) * shear *
           ComposeMatrix(Vectors::Zero, IdentityRotation, box.level.size);
}

std::array<Vector3, 8> CornersOf(const SlopedBox& box) {
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 offset = box.level.size * 0.5f * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = box.level.center + offset + Vectors::Up * (box.slope.x * offset.x + box.slope.y * offset.z);
    }
    return corners;
}

/// Whether the view now takes in some of the box that lay beyond one side of the last view, where the last picture
/// could not look for it. Beyond each side, the box is cut to what lies there, and that must lie outside now.
bool ComesIntoView(const SlopedBox& box, const Frustum& last, const Frustum& now) {
    constexpr std::array<std::pair<std::size_t, std::size_t>, 12> Edges{
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    const std::array<Vector3, 8> corners = CornersOf(box);
    // The near side is left to IsNearEye().
    for (const Vector4& plane : std::span(last.Planes()).first(5)) {
        std::array<float, 8> heights{};
        // The corners beyond, and where edges cross over. A plane cuts no more than ten, but rounding on a box that
        // lies along it could claim more, so there is room for every corner and every edge.
        std::array<Vector3, 20> beyond{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            heights[i] = Dot(plane, Vector4(corners[i], 1.0f));
            if (heights[i] < 0.0f) {
                beyond.at(count++) = corners[i];
            }
        }
        for (const auto& [a, b] : Edges) {
            if ((heights[a] < 0.0f) != (heights[b] < 0.0f)) {
                beyond.at(count++) = corners[a] + (corners[b] - corners[a]) * (heights[a] / (heights[a] - heights[b]));
            }
        }
        if (count > 0 && !now.Excludes(std::span(beyond).first(count), UnmovedSide)) {
            return true;
        }
    }
    return false;
}

/// Where the batch is drawn: bent only when its shader follows the bend.
SlopedBox BoxOf(const StaticBatch& batch, const View& view) {
    return batch.key.material->GetShader()->State().bends ? view.bend.Around(batch.bounds)
                                                          : SlopedBox{.level = batch.bounds};
}

bool IsNearEye(const SlopedBox& box, const View& view) {
    Vector3 eye = view.eye - box.level.center;
    eye.y -= box.slope.x * eye.x + box.slope.y * eye.z;
    const Vector3 reach = box.level.size * 0.5f + view.nearDistance * NearMargin;
    return std::abs(eye.x) <= reach.x && std::abs(eye.y) <= reach.y && std::abs(eye.z) <= reach.z;
}

}  // namespace

OcclusionCulling::OcclusionCulling(ContextLink context)
    : _context(std::move(context)),
      _probeMaterial(std::make_shared<Material>(LoadResource<Shader>("shaders/occlusion_probe"))),
      _cube(LoadResource<Mesh>("primitive:cube")) {}

std::span<const DrawItem> OcclusionCulling::Cull(std::uint64_t cameraId, const View& view, DrawList& list) {
    ++_pictureCount;
    Sight& sight = _sights[cameraId];
    // A camera that draws on request may have taken its last picture of a world that has since changed.
    const bool isSteady =
        sight.picture != 0 && sight.lastFrame + 1 >= Time::FrameCount() && IsSteady(sight.lastView, view);
    sight.previousView = std::exchange(sight.lastView, view);
    sight.lastFrame = Time::FrameCount();
    ++sight.picture;
    sight.lastCull = _pictureCount;
    TakeResults(sight, isSteady);

    _probes.clear();
    list.ReviewOpaque([&](DrawItem& item) { return Review(sight, view, item); });
    Forget(sight);
    return _probes;
}

bool OcclusionCulling::IsSteady(const View& last, const View& now) {
    const float scale = std::abs(last.projection[1][1]);
    return Distance(last.eye, now.eye) <= SteadyStep && Dot(last.forward, now.forward) >= SteadyTurnCosine &&
           std::abs(now.projection[0][0] - last.projection[0][0]) <= scale * SteadyZoom &&
           std::abs(now.projection[1][1] - last.projection[1][1]) <= scale * SteadyZoom;
}

void OcclusionCulling::TakeResults(Sight& sight, bool isSteady) {
    for (auto& [serial, watch] : sight.batches) {
        if (watch.isPending) {
            GLuint isReady = GL_FALSE;
            glGetQueryObjectuiv(watch.query->Name(), GL_QUERY_RESULT_AVAILABLE, &isReady);
            if (isReady == GL_TRUE) {
                GLuint passed = GL_FALSE;
                glGetQueryObjectuiv(watch.query->Name(), GL_QUERY_RESULT, &passed);
                watch.isPending = false;
                // An answer that came late tells nothing of the last picture.
                watch.isHidden = passed == GL_FALSE && watch.queryPicture + 1 == sight.picture;
            } else {
                // Without an answer it is drawn, until one comes.
                watch.isHidden = false;
            }
        }
        watch.isHidden = watch.isHidden && isSteady;
    }
}

void OcclusionCulling::Forget(Sight& sight) {
    std::erase_if(sight.batches,
                  [&](const auto& entry) { return entry.second.lastPicture + ForgetAfter < sight.picture; });
    std::erase_if(_sights, [&](const auto& entry) { return entry.second.lastCull + ForgetAfter < _pictureCount; });
}

bool OcclusionCulling::Review(Sight& sight, const View& view, DrawItem& item) {
    if (!item.batch) {
        return true;
    }
    const auto [found, isNew] = sight.batches.try_emplace(item.batch->serial);
    Watch& watch = found->second;
    const std::uint64_t sinceLast = sight.picture - watch.lastPicture;
    watch.lastPicture = sight.picture;

    // What has joined the batch since the last picture, that picture could not find hidden.
    const bool isUnchanged = std::exchange(watch.mergeCount, item.batch->mergeCount) == item.batch->mergeCount;

    const SlopedBox box = BoxOf(*item.batch, view);
    // A finding from before the batch was last out of view is stale.
    if (watch.isHidden && sinceLast == 1 && isUnchanged && !IsNearEye(box, view) &&
        !ComesIntoView(box, sight.previousView.frustum, view.frustum)) {
        AddProbe(box, QueryFor(watch, sight.picture));
        return false;
    }
    watch.isHidden = false;
    // Those that showed in the last picture are checked in turn; those that come into view at once.
    if (isNew || sinceLast > 1 || (item.batch->serial + sight.picture) % ShowingCheckInterval == 0) {
        item.query = QueryFor(watch, sight.picture);
    }
    return true;
}

std::uint32_t OcclusionCulling::QueryFor(Watch& watch, std::uint64_t picture) {
    if (watch.isPending) {
        return 0;
    }
    if (!watch.query) {
        watch.query = std::make_unique<GlObject>(_context, GlObject::Kind::Query);
    }
    watch.isPending = true;
    watch.queryPicture = picture;
    return watch.query->Name();
}

void OcclusionCulling::AddProbe(const SlopedBox& box, std::uint32_t query) {
    if (query == 0) {
        return;
    }
    _probes.push_back({.mesh = _cube.get(),
                       .part = _cube->Data().Part(0),
                       .material = _probeMaterial.get(),
                       .toWorld = PlacementOf(box),
                       .query = query});
}

}  // namespace switchback
