/*
 * Keeps a depth map of the shadow casters as seen from the light, and redraws as little of it as
 * it can. ShadowVolume::Around fits a box round the view, and ShadowMap::Draw has SortCasters
 * split the casters by key into resting and moving ones. The resting layer is drawn again only
 * when SortCasters asks for it; moving casters are drawn over a copy of it in the full layer.
 * SortCasters has to run before DrawLayer, which uses the volume and the lists it has set.
 */
#include "engine/render/gl/shadow_map.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/assets/content.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace switchback {

namespace {

constexpr float SizeStep = 4.0f;
constexpr float RollStep = 15.0f;  ///< Degrees.
/// The volume moves by this share of its size: a whole number of texels, so that edges do not crawl.
constexpr float MoveStep = 1.0f / 16.0f;
/// A caster rests once it has stood for longer than this. One that moves in physics steps also stands for some frames,
/// and would have the whole resting layer drawn again each time.
constexpr int SampleFrames = 8;

// Gives four near corners, then the four at `distance`. Depth grows evenly along each edge of the
// view, so with near 1, far 101 and distance 51 the share is 0.5, half way along.
std::array<Vector3, 8> CornersUpTo(const View& view, float distance) {
    const Matrix4 clipToWorld = Inverse(view.worldToClip);
    const float share = InverseLerp(view.nearDistance, view.farDistance, distance);
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < QuadUvs.size(); ++i) {
        const Vector2 clip = QuadUvs[i] * 2.0f - 1.0f;
        corners[i] = ProjectPoint(clipToWorld, Vector3(clip, -1.0f));
        corners[i + 4] = Lerp(corners[i], ProjectPoint(clipToWorld, Vector3(clip, 1.0f)), share);
    }
    return corners;
}

/// Rolls the light so that the map's rows lie across the view, which a portrait screen makes long and narrow.
Quaternion RolledAlong(const View& view, Quaternion lightRotation) {
    const Vector2 across(Inverse(lightRotation) * view.right);
    // Whole steps keep the map still while the camera turns a little: 22 degrees become 15, and 23
    // become 30.
    const float roll = std::round(SignedAngle(Vector2(1.0f, 0.0f), across) / RollStep) * RollStep;
    return lightRotation * FromAxisAngle(Vectors::Forward, roll);
}

// A caster that moves, or whose mesh has a new version, gets a new key and so counts as a
// newcomer. The material is left out, as all casters are drawn with the same one.
std::size_t KeyOf(const DrawItem& caster) {
    struct Identity {
        Matrix4 toWorld;
        const Mesh* mesh;
        MeshPart part;
        std::uint64_t version;
    };
    const Identity identity{caster.toWorld, caster.mesh, caster.part, caster.mesh->Version()};
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&identity), sizeof(identity)});
}

}  // namespace

ShadowVolume ShadowVolume::Around(const View& view, Quaternion lightRotation, float distance) {
    const Matrix4 worldToLight = glm::mat4_cast(Inverse(RolledAlong(view, lightRotation)));
    std::array<Vector3, 8> corners = CornersUpTo(view, distance);
    for (Vector3& corner : corners) {
        corner = MultiplyPoint(worldToLight, corner);
    }
    const Bounds box = BoundsAround(corners);

    // The room left over covers the rounding of the centre. A box 29 wide gives 29 / 0.9375 / 4 =
    // 7.7, so 8 steps or 32 units; the centre then moves in steps of 2 and is off by at most 1,
    // while 1.5 is spare on each side.
    const Vector3 size = (glm::floor(box.size / (1.0f - MoveStep) / SizeStep) + 1.0f) * SizeStep;
    const Vector3 center = glm::round(box.center / (size * MoveStep)) * (size * MoveStep);
    const Vector3 low = center - size * 0.5f;
    const Vector3 high = center + size * 0.5f;
    return {OrthographicMatrix(low.x, high.x, low.y, high.y, low.z, high.z) * worldToLight, std::max(size.x, size.y)};
}

ShadowMap::Layer::Layer(const ContextLink& context, int side)
    : texture(context, GlObject::Kind::Texture), framebuffer(context, GlObject::Kind::Framebuffer) {
    SetUpTexture(texture, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A lookup then gives the result of a depth comparison, which linear filtering blends between
    // texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Name(), 0);
}

ShadowMap::ShadowMap(const ContextLink& context, int side)
    : _side(side),
      _material(std::make_shared<Material>(LoadResource<Shader>("shaders/shadow_caster"))),
      _restingLayer(context, side),
      _fullLayer(context, side) {}

void ShadowMap::Draw(Painter& painter, const ShadowVolume& volume, std::span<const DrawItem> casters,
                     PassSetup& setup) {
    if (SortCasters(volume, casters)) {
        glBindFramebuffer(GL_FRAMEBUFFER, _restingLayer.framebuffer.Name());
        // glClear obeys the scissor, which DrawLayer leaves on, and the rim would keep its old
        // depth.
        glDisable(GL_SCISSOR_TEST);
        Painter::Clear(std::nullopt);
        DrawLayer(painter, _restingLayer, _resting);
    }
    if (!_moving.empty()) {
        // The copy takes the place of a clear, so moving casters are depth-tested against the
        // resting ones.
        CopyFramebuffer(_restingLayer.framebuffer.Name(), _fullLayer.framebuffer.Name(), Vector2Int(_side),
                        GL_DEPTH_BUFFER_BIT);
        DrawLayer(painter, _fullLayer, _moving);
    }

    // Maps clip space to texture space: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1, in depth as
    // well.
    const Matrix4 clipToTexture = ComposeMatrix(Vector3(0.5f), IdentityRotation, Vector3(0.5f));
    setup.shadowMap = (_moving.empty() ? _restingLayer : _fullLayer).texture.Name();
    setup.uniforms.shadowMatrix = clipToTexture * volume.worldToClip;
    setup.uniforms.shadowTexel = volume.width / static_cast<float>(_side);
}

bool ShadowMap::SortCasters(const ShadowVolume& volume, std::span<const DrawItem> casters) {
    if (++_framesSinceSample >= SampleFrames) {
        _framesSinceSample = 0;
        // Here `_keys` still holds the last frame's casters. One first seen in frame 7 is sampled
        // in frame 8 and counts as older from frame 16; one first seen in frame 8 must wait until
        // frame 24.
        _olderKeys = {_sampledKeys.begin(), _sampledKeys.end()};
        _sampledKeys = _keys;
    }
    _keys.clear();
    std::ranges::transform(casters, std::back_inserter(_keys), KeyOf);

    const auto isResting = [this](std::size_t key) { return _restingKeys.contains(key); };
    std::size_t stillResting = 0;
    std::size_t restingIndices = 0;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        if (isResting(_keys[i])) {
            ++stillResting;
            restingIndices += casters[i].part.indexCount;
        } else if (_olderKeys.contains(_keys[i])) {
            // With 30000 resting indices, a newcomer of 4000 brings a redraw in its eighth frame,
            // at 32000. With nothing resting, the first such frame does.
            _wastedIndices += casters[i].part.indexCount;
        }
    }
    // Newcomers are taken in once leaving them out has cost as much as a redraw would.
    const bool redraws = volume != _volume || stillResting != _resting.size() || _wastedIndices > restingIndices;
    if (redraws) {
        _volume = volume;
        _wastedIndices = 0;
        _restingKeys = _olderKeys;
    }

    _resting.clear();
    _moving.clear();
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& caster = casters[i];
        (isResting(_keys[i]) ? _resting : _moving)
            .push_back(
                {.mesh = caster.mesh, .part = caster.part, .material = _material.get(), .toWorld = caster.toWorld});
    }
    if (redraws) {
        // Drops the keys of casters absent from this frame. Were one to return, it would pass for
        // resting without being in the layer.
        _restingKeys.clear();
        std::ranges::transform(_resting, std::inserter(_restingKeys, _restingKeys.end()), KeyOf);
    }
    return redraws;
}

void ShadowMap::DrawLayer(Painter& painter, const Layer& layer, std::span<const DrawItem> casters) const {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Name());
    glViewport(0, 0, _side, _side);
    // The rim stays empty, so that everything beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _side - 2, _side - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that lit surfaces do
    // not shadow themselves.
    glPolygonOffset(1.5f, 4.0f);
    painter.Draw({.uniforms = {.viewProjection = _volume.worldToClip}}, casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace switchback
