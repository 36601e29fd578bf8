/*
 * Draws whole frames with OpenGL: DrawScreen goes through the cameras, then lays the canvases over
 * them, all in a texture that CopyToWindow can hand to the window afterwards. DrawCamera draws
 * straight into the destination or, for a camera with passes or a reduced resolution, through
 * scratch textures in DrawThroughPasses. Either way DrawView does the drawing: shadows first, then
 * opaque things, occlusion probes and transparent things. The draw list and the scratch textures
 * are shared, so one camera must be finished before the next begins.
 */
#include "engine/render/gl/frame_painter.h"

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/detail/render_scene.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback {

namespace {

constexpr int SoftwareShadowSide = 1024;
constexpr int HardwareShadowSide = 2048;
// Keeps the division for the fog finite when its end does not lie beyond its start.
constexpr float MinFogDepth = 0.001f;
/// Shader time starts again after this many seconds, before a float gets too coarse for smooth motion.
constexpr double ShaderTimePeriod = 10000.0;

struct GraphicsSystem : System {
    void Step(Phase phase) override {
        // Start sets the painter before the flag, so a set flag means that there is a painter.
        if (phase == Phase::Draw && drawsEveryFrame) {
            painter->DrawScreen();
        }
    }

    std::unique_ptr<FramePainter> painter;
    bool drawsEveryFrame = false;
};

// Both edges are snapped and the size is their difference, so viewports that share an edge meet
// without a gap or an overlap. On a side of 101 pixels, an edge at 0.5 lands on pixel 51 for both
// neighbours. The clamp keeps wild viewports within four sides of the destination.
PixelRect AreaOf(const Rect& viewport, const Texture& destination) {
    const auto snap = [](float share, int side) {
        return SaturateToInt(Clamp(share, -4.0f, 4.0f) * static_cast<float>(side) + 0.5f);
    };
    const int left = snap(viewport.x, destination.Width());
    const int bottom = snap(viewport.y, destination.Height());
    return {left, bottom, snap(viewport.Max().x, destination.Width()) - left,
            snap(viewport.Max().y, destination.Height()) - bottom};
}

/// The share of the screen's pixels, along each side, that the world is rendered with.
float RenderScale() {
    const Device& device = CurrentDevice();
    const std::optional<Resolution>& wanted = device.display.resolution;
    if (!wanted || wanted->width <= 0 || wanted->height <= 0) {
        return 1.0f;
    }
    // The larger share counts, so neither side gets fewer pixels than wanted, unless the screen
    // itself has fewer. For 1280 by 720 on a screen of 2560 by 1600 the shares are 0.5 and 0.45,
    // which gives 0.5.
    const Vector2 shares = Vector2(wanted->width, wanted->height) / Vector2(device.screen.width, device.screen.height);
    return std::min(std::max(shares.x, shares.y), 1.0f);
}

std::vector<std::shared_ptr<Material>> PassesOf(const Camera& camera) {
    std::vector<std::shared_ptr<Material>> passes;
    camera.Owner().Notify<CameraPass>([&](CameraPass& pass) {
        // A pass must also be a Component, or this cast throws.
        if (dynamic_cast<Component&>(pass).Enabled()) {
            passes.push_back(pass.PreparePass());
        }
    });
    // A pass that returns null sits this picture out. DrawThroughPasses dereferences whatever is
    // left.
    std::erase(passes, nullptr);
    return passes;
}

// Without a sun, the light is black and the shadow strength 0, and the upward direction is just a
// valid filler. Flat ambient light uses the sky colour for all three directions. Fog from 10 to 60
// gives 1 / 50 = 0.02 per unit, and no fog gives 0.
PassSetup SetupFor(const View& view, const Light* sun) {
    const RenderSettings& settings = RenderSettings::Current();
    const bool isFlat = settings.ambientMode == AmbientMode::Flat;
    const float fogDepth = std::max(settings.fogEndDistance - settings.fogStartDistance, MinFogDepth);
    return {.uniforms = {.viewProjection = view.worldToClip,
                         .eye = view.eye,
                         .time = static_cast<float>(std::fmod(Time::Now(), ShaderTimePeriod)),
                         .toLight = sun ? -sun->GetTransform().Forward() : Vectors::Up,
                         .shadowStrength = sun ? Clamp01(sun->ShadowStrength()) : 0.0f,
                         .lightColor = sun ? sun->GetColor().Rgb() * sun->Intensity() : Vectors::Zero,
                         .ambientSky = settings.ambientSkyColor.Rgb(),
                         .fogStart = settings.fogStartDistance,
                         .ambientEquator = (isFlat ? settings.ambientSkyColor : settings.ambientEquatorColor).Rgb(),
                         .fogPerUnit = settings.fog ? 1.0f / fogDepth : 0.0f,
                         .ambientGround = (isFlat ? settings.ambientSkyColor : settings.ambientGroundColor).Rgb(),
                         .nearDistance = view.nearDistance,
                         .fogColor = settings.fogColor.Rgb(),
                         .farDistance = view.farDistance,
                         .bendPivot = view.bend.pivot,
                         .bendDirection = view.bend.direction},
            .bendStrength = view.bend.strength};
}

}  // namespace

// The context must already be current, since the driver's name is asked for here to choose the
// size of the shadow map.
FramePainter::FramePainter(std::shared_ptr<GlContext> context, GraphicsOptions options)
    : _context(std::move(context)),
      _options(options),
      _painter(_context, RenderSettings::Current().globals, IsSoftwareDriver()),
      _shadowMap(_context, IsSoftwareDriver() ? SoftwareShadowSide : HardwareShadowSide),
      _occlusion(_context),
      _copyMaterial(std::make_shared<Material>(LoadResource<Shader>("shaders/copy"))) {}

void FramePainter::Start(std::shared_ptr<GlContext> context, GraphicsOptions options) {
    // Made first, the scene reports visibility before the frame is drawn.
    PerEngine<RenderScene>();
    // Made in full before the system gets it, so if the constructor throws, Find still answers as
    // it did before.
    auto painter = std::make_unique<FramePainter>(std::move(context), options);
    GraphicsSystem& graphics = PerEngine<GraphicsSystem>();
    graphics.painter = std::move(painter);
    graphics.drawsEveryFrame = options.drawsEveryFrame;
}

FramePainter* FramePainter::Find() {
    const GraphicsSystem* graphics = FindPerEngine<GraphicsSystem>();
    return graphics ? graphics->painter.get() : nullptr;
}

bool FramePainter::IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

const RenderTexture& FramePainter::DrawScreen() {
    const Screen& size = CurrentDevice().screen;
    const RenderTexture& screen = Fit(_screen, {size.width, size.height}, _options.samples);
    GlTarget& target = TargetOf(screen);
    CollectCanvases();

    // A copy, so that sorting leaves the scene's own list alone. Among cameras of equal order the
    // id decides, which keeps the result the same from frame to frame.
    std::vector<Camera*> cameras = PerEngine<RenderScene>().Cameras();
    // Textures come first, so that the screen shows this frame's.
    std::ranges::sort(
        cameras, {}, [](const Camera* camera) { return std::tuple(!camera->Target(), camera->Order(), camera->Id()); });
    bool isBlank = true;
    // Acts only on its first call. The screen is cleared to black unless the first camera on it
    // fills and clears all of it, as one with a smaller viewport would leave the last frame's
    // picture around its edges.
    const auto startScreen = [&](bool willBeCovered) {
        if (std::exchange(isBlank, false) && !willBeCovered) {
            target.DrawInto(target.Whole());
            Painter::Clear(Colors::Black);
        }
    };
    for (Camera* camera : cameras) {
        if (camera->Target()) {
            DrawCamera(*camera, *camera->Target());
            TargetOf(*camera->Target()).Finish();
        } else {
            startScreen(camera->Clears() == CameraClear::ColorAndDepth &&
                        AreaOf(camera->Viewport(), screen) == target.Whole());
            DrawCamera(*camera, screen);
        }
    }
    // If no camera drew to the screen, it is still uncleared, and the overlay would land on the
    // previous frame.
    startScreen(false);
    DrawOverlay(target);
    target.Finish();
    return screen;
}

// The camera must have a target. The canvases are collected again, since those of the last
// DrawScreen may be out of date; the overlay is not drawn.
void FramePainter::DrawToTarget(Camera& camera) {
    CollectCanvases();
    DrawCamera(camera, *camera.Target());
    TargetOf(*camera.Target()).Finish();
}

void FramePainter::CopyToWindow() const {
    if (_screen) {
        TargetOf(*_screen).CopyToWindow();
    }
}

// A side of 0, as a minimised window may have, becomes 1. The reference holds until the same
// scratch is fitted to another size or sample count.
const RenderTexture& FramePainter::Fit(Scratch& scratch, Vector2Int size, int samples) {
    size = glm::max(size, 1);
    if (!scratch || Vector2Int(scratch->Width(), scratch->Height()) != size || scratch->Samples() != samples) {
        scratch = std::make_unique<RenderTexture>(size.x, size.y, samples);
    }
    return *scratch;
}

void FramePainter::CollectCanvases() {
    _canvases.clear();
    if (CanvasSource* source = PerEngine<RenderScene>().GetCanvasSource()) {
        source->CollectCanvases(_canvases);
    }
}

void FramePainter::DrawCamera(Camera& camera, const RenderTexture& destination) {
    const PixelRect area = AreaOf(camera.Viewport(), destination);
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    // Cameras that draw over others carry the interface, and keep the screen's own sharpness.
    const bool drawsWorld = !camera.Target() && camera.Clears() == CameraClear::ColorAndDepth;
    const float scale = drawsWorld ? RenderScale() : 1.0f;
    std::vector<std::shared_ptr<Material>> passes = PassesOf(camera);
    if (passes.empty() && scale == 1.0f) {
        DrawView(camera, TargetOf(destination), area);
    } else {
        // The size follows the viewport's area, not the whole destination: an area of 800 by 600
        // at scale 0.5 is drawn at 400 by 300, and the last draw stretches it back.
        DrawThroughPasses(camera, std::move(passes), Vector2(area.width, area.height) * scale, destination, area);
    }
}

void FramePainter::DrawThroughPasses(const Camera& camera, std::vector<std::shared_ptr<Material>> passes,
                                     Vector2Int size, const RenderTexture& destination, const PixelRect& area) {
    const RenderTexture* picture = &Fit(_beforePasses, size, destination.Samples());
    GlTarget& first = TargetOf(*picture);
    // Such a camera draws over what is already there, so its part of the destination is copied
    // into the scratch texture first. For a viewport on the right half, that is a scale of (0.5,
    // 1) and an offset of (0.5, 0). The material is a copy, since the last draw needs the shared
    // one with its full range.
    if (camera.Clears() != CameraClear::ColorAndDepth) {
        const std::shared_ptr<Material> backdrop = _copyMaterial->Copy();
        backdrop->SetTextureScale(Material::MainTextureId, camera.Viewport().Size());
        backdrop->SetTextureOffset(Material::MainTextureId, camera.Viewport().Min());
        TargetOf(destination).Finish();
        first.DrawInto(first.Whole());
        // Without a colour, only the depth is cleared.
        Painter::Clear(std::nullopt);
        _painter.DrawTexture(destination, *backdrop);
    }
    DrawView(camera, first, first.Whole());
    first.Finish();

    // All passes but the last alternate between two textures, so none reads the one it writes.
    // With three passes the picture goes from _beforePasses to the first, the second and then the
    // destination. Adding 1 to i, rather than taking 1 from the size, keeps an empty list from
    // wrapping around.
    for (std::size_t i = 0; i + 1 < passes.size(); ++i) {
        const RenderTexture& next = Fit(_betweenPasses[i % _betweenPasses.size()], size, 1);
        TargetOf(next).DrawInto(TargetOf(next).Whole());
        _painter.DrawTexture(*picture, *passes[i]);
        picture = &next;
    }
    TargetOf(destination).DrawInto(area);
    Painter::Clear(std::nullopt);
    // With no passes, only the scale brought the camera here, and a plain copy does the
    // stretching.
    _painter.DrawTexture(*picture, passes.empty() ? *_copyMaterial : *passes.back());
}

void FramePainter::DrawView(const Camera& camera, GlTarget& target, const PixelRect& area) {
    const View& view = camera.CurrentView();
    const Light* sun = PerEngine<RenderScene>().Sun();
    PassSetup setup = SetupFor(view, sun);

    ShadowVolume volume;
    std::optional<Frustum> casterSpace;
    // A strength above 0 also means that there is a sun, since SetupFor gives 0 without one, so it
    // can be dereferenced below.
    if (setup.uniforms.shadowStrength > 0.0f && CurrentDevice().display.shadows != ShadowMode::None) {
        volume = ShadowVolume::Around(view, sun->GetTransform().Rotation(), sun->ShadowDistance());
        casterSpace.emplace(volume.worldToClip).OpenNearSide();
    }
    _list.CollectForCamera(camera, view, casterSpace, _canvases);
    if (!_list.ShadowCasters().empty()) {
        _shadowMap.Draw(_painter, volume, _list.ShadowCasters(), setup);
    }

    const std::span<const DrawItem> probes = _occlusion.Cull(camera.Id(), view, _list);

    // Comes after the shadow map, which is drawn into a target of its own.
    target.DrawInto(area);
    if (camera.Clears() != CameraClear::Nothing) {
        Painter::Clear(camera.Clears() == CameraClear::Depth ? std::nullopt : std::optional(camera.BackgroundColor()));
    }
    _painter.Draw(setup, _list.Opaque());
    // The probes are tested against the depth that the opaque things have just left, so they
    // cannot go first.
    _painter.Draw(setup, probes);
    // The snapshot holds the depth of opaque things alone and is taken only if something
    // transparent can read it. Drawing is then directed at the target again, in case the snapshot
    // has changed that.
    if (camera.DepthMode() != DepthTextureMode::None && !_list.Transparent().empty()) {
        setup.sceneDepth = target.SnapshotDepth();
        target.DrawInto(area);
    }
    _painter.Draw(setup, _list.Transparent());
}

// One unit is one pixel, counted from the bottom left corner. The canvases are those that
// DrawScreen collected at its start, and light and fog keep their default values.
void FramePainter::DrawOverlay(GlTarget& screen) {
    constexpr float DepthRange = 10000.0f;
    const Vector2 size(screen.Whole().width, screen.Whole().height);
    _list.CollectOverlay(_canvases);
    screen.DrawInto(screen.Whole());
    _painter.Draw({.uniforms = {.viewProjection = OrthographicMatrix(0, size.x, 0, size.y, -DepthRange, DepthRange)}},
                  _list.Transparent());
}

}  // namespace switchback
