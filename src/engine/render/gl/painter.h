#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/detail/draw_item.h"
#include "engine/render/gl/gl_shader.h"
#include "engine/render/gl/gl_target.h"

namespace switchback {

struct ShaderState;

/// The View block of common.glsl, in its std140 layout.
struct ViewUniforms {
    Matrix4 viewProjection;
    Matrix4 shadowMatrix;
    Vector3 eye;
    float time = 0.0f;
    Vector3 toLight;
    float shadowStrength = 0.0f;
    Vector3 lightColor;
    float shadowTexel = 0.0f;
    Vector3 ambientSky;
    float fogStart = 0.0f;
    Vector3 ambientEquator;
    float fogPerUnit = 0.0f;
    Vector3 ambientGround;
    float nearDistance = 0.0f;
    Vector3 fogColor;
    float farDistance = 0.0f;
    Vector2 bendPivot;
    Vector2 bendDirection;
};

/// What all draws of one pass share.
struct PassSetup {
    ViewUniforms uniforms;
    float bendStrength = 0.0f;
    GLuint shadowMap = 0;
    GLuint sceneDepth = 0;
};

/// Turns draw items into GL calls.
class Painter {
public:
    /// `globals` has the values of properties that neither a material nor its shader sets.
    /// A software driver fills pixels on other threads, but only from a flush on. In instalments, it does so while this
    /// thread is busy with the next vertices.
    Painter(ContextLink context, const PropertyBlock& globals, bool drawsInInstalments);

    GlTarget& TargetOf(const RenderTexture& texture) const;

    /// Clears the depth and stencil of the bound target, and its colour when one is given.
    static void Clear(std::optional<Color> color);

    void Draw(const PassSetup& setup, std::span<const DrawItem> items);

    /// Covers the bound target with a texture, as the material shows it.
    void DrawTexture(const Texture& texture, const Material& material);

private:
    const GlProgram* UseMaterial(const PassSetup& setup, const DrawItem& item);
    void SetProperty(const GlProgram::Property& property, const DrawItem& item);
    void ApplyState(const ShaderState& state, const DrawItem& item) const;
    Vector4 ValueOf(PropertyId id, const DrawItem& item) const;
    const Texture* TextureOf(PropertyId id, const DrawItem& item) const;
    /// Where a property is looked for, in order; the first may be missing.
    std::array<const PropertyBlock*, 4> PropertySources(const DrawItem& item) const;
    GLuint NameOf(const Texture& texture) const;

    ContextLink _context;
    const PropertyBlock& _globals;
    bool _drawsInInstalments;
    GlObject _viewBuffer;
    std::shared_ptr<Texture> _white;
    Mesh _screenQuad;
};

}  // namespace switchback
