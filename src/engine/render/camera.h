#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/detail/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace switchback {

class Material;
class RenderTexture;

/// What a camera wipes before it draws. One that keeps the colour draws over the cameras before it.
enum class CameraClear { ColorAndDepth, Depth, Nothing };

/// With any but None, transparent shaders can read the depth of the opaque world.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

/// For a component beside a camera: while it is enabled, the camera's picture goes through its material, as "_MainTex".
/// Several are chained in the order of the components.
class CameraPass {
public:
    virtual ~CameraPass() = default;

    /// Called for every picture. With no material the pass is skipped.
    virtual std::shared_ptr<Material> PreparePass() = 0;
};

/// Draws what lies along its object's forward axis, to the screen or into a texture. Scale has no effect on it.
class Camera : public Component {
public:
    /// The enabled camera that is marked as the main one; empty when there is none.
    static Ref<Camera> Main();

    void Fields(FieldVisitor& field) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }

    /// Half the height that an orthographic camera takes in.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    float NearDistance() const { return _nearDistance; }
    float FarDistance() const { return _farDistance; }
    void SetDistances(float nearDistance, float farDistance);

    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    /// Cameras draw by ascending order.
    int Order() const { return _order; }

    CameraClear Clears() const { return _clears; }
    void SetClears(CameraClear clears) { _clears = clears; }

    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    /// The part of the screen or target that it draws to, in fractions from the bottom left.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }

    /// None means the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    DepthTextureMode DepthMode() const { return _depthMode; }
    void SetDepthMode(DepthTextureMode mode) { _depthMode = mode; }

    /// The viewport in pixels of the screen or target.
    Rect PixelViewport() const;

    /// Width over height.
    float Aspect() const;

    // A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws into its target at once, also while disabled. Does nothing without a target or without graphics.
    void Render();

    /// Worked out again only when the camera has moved or changed.
    const View& CurrentView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBend;

    Matrix4 Projection() const;

    bool _isMain = false;
    float _fieldOfView = 60.0f;
    bool _isOrthographic = false;
    float _orthographicSize = 5.0f;
    float _nearDistance = 0.3f;
    float _farDistance = 300.0f;
    LayerMask _cullingMask = LayerMask::Everything();
    int _order = 0;
    CameraClear _clears = CameraClear::ColorAndDepth;
    Color _backgroundColor{0.84f, 0.93f, 0.99f};
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
    DepthTextureMode _depthMode = DepthTextureMode::None;

    std::shared_ptr<RenderTexture> _target;
    bool _bends = false;
    mutable View _view;
    mutable Matrix4 _viewPose{0.0f};
};

}  // namespace switchback
