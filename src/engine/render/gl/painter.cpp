/*
 * Turns lists of draw items into OpenGL calls. Draw uploads the pass's shared values, then walks
 * the items in the given order, and a run of items alike in material pays for one UseMaterial,
 * which picks the shader variant, sets its properties and applies its state. Property values are
 * looked up along a chain of blocks where the first hit wins. Clear, Draw and DrawTexture work on
 * whatever framebuffer and viewport are current, so the caller sets those first.
 */
#include "engine/render/gl/painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace switchback {

namespace {

constexpr PropertyId StencilId = "_Stencil";
constexpr GLuint AllStencilBits = 0xFF;
constexpr std::uint32_t IndicesPerInstalment = 3 * 8000;

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void BindTexture(GLint unit, GLuint name) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

// Compares addresses, not contents. The last two count because receivesShadows can change the
// shader variant, and isOnScreen the bend and the depth test.
bool SharesMaterialState(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.overrides == b.overrides && a.texture == b.texture &&
           a.receivesShadows == b.receivesShadows && a.isOnScreen == b.isOnScreen;
}

// The program must be in use, since glUniform calls write to the current one. A mirroring matrix,
// such as a scale of (-1, 1, 1), reverses the winding of triangles, so the front face is switched
// too; otherwise culling would remove the wrong side.
void SetPlacement(const GlProgram& program, const Matrix4& toWorld) {
    const glm::mat3 normalToWorld = NormalMatrix(toWorld);
    glUniformMatrix4fv(program.ToWorldLocation(), 1, GL_FALSE, glm::value_ptr(toWorld));
    glUniformMatrix3fv(program.NormalToWorldLocation(), 1, GL_FALSE, glm::value_ptr(normalToWorld));
    glFrontFace(IsMirroring(toWorld) ? GL_CCW : GL_CW);
}

}  // namespace

// Keeps a reference to `globals`, which must outlive the painter. Needs a current context, as it
// sets GL state at once.
Painter::Painter(ContextLink context, const PropertyBlock& globals, bool drawsInInstalments)
    : _context(std::move(context)),
      _globals(globals),
      _drawsInInstalments(drawsInInstalments),
      _viewBuffer(_context, GlObject::Kind::Buffer),
      _white(Texture::Solid(Colors::White)) {
    _screenQuad.Edit().AddQuad({Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)}, QuadUvs,
                               Colors::White);
    GlMesh::SetAttributeDefaults();
    // Lets a surface pass at exactly the depth already stored, so the same geometry can be drawn
    // over itself.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlTarget& Painter::TargetOf(const RenderTexture& texture) const {
    return GlCopy::In<GlTarget>(texture.Gpu(), _context, texture);
}

void Painter::Clear(std::optional<Color> color) {
    // glClear obeys the write masks, and the last material may have left them off. Without these
    // two lines its depth or colour would survive the clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Draw(const PassSetup& setup, std::span<const DrawItem> items) {
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::ViewBlockBinding, _viewBuffer.Name());
    // Fills the buffer that the line above has also bound to the general target. New storage each
    // time lets draws still under way keep the old values.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), &setup.uniforms, GL_STREAM_DRAW);
    BindTexture(GlProgram::ShadowMapUnit, setup.shadowMap);
    BindTexture(GlProgram::SceneDepthUnit, setup.sceneDepth);

    std::uint32_t unflushedIndices = 0;
    // Null at the start, so the first item sets up its material whatever an earlier Draw left
    // behind.
    const DrawItem* previous = nullptr;
    const GlProgram* program = nullptr;
    for (const DrawItem& item : items) {
        const bool isAlike = previous && SharesMaterialState(*previous, item);
        // Uniforms belong to a program, so an equal matrix may be skipped only if the material
        // state is shared as well.
        const bool isInPlace = isAlike && previous->toWorld == item.toWorld;
        previous = &item;
        if (!isAlike) {
            program = UseMaterial(setup, item);
        }
        // Begun also when nothing can be drawn: a query that never ran would have no answer to ask for.
        if (item.query != 0) {
            glBeginQuery(GL_ANY_SAMPLES_PASSED, item.query);
        }
        // A null program also stays for the items alike that follow, so they are skipped without
        // another lookup.
        if (program) {
            if (!isInPlace) {
                SetPlacement(*program, item.toWorld);
            }
            GlCopy::In<GlMesh>(item.mesh->Gpu(), _context).Draw(*item.mesh, item.part);
        }
        if (item.query != 0) {
            glEndQuery(GL_ANY_SAMPLES_PASSED);
        }
        unflushedIndices += item.part.indexCount;
        // Items are not split. Three of 10000 indices each are flushed after the third, as 30000
        // exceeds 24000; a single one of 60000 is flushed right after it.
        if (_drawsInInstalments && unflushedIndices > IndicesPerInstalment) {
            unflushedIndices = 0;
            glFlush();
        }
    }
}

// The empty setup means no shadows, no scene depth and no bend. The given texture takes the place
// of the material's main texture.
void Painter::DrawTexture(const Texture& texture, const Material& material) {
    const DrawItem item{.mesh = &_screenQuad,
                        .part = _screenQuad.Data().Part(0),
                        .material = &material,
                        .texture = &texture,
                        .isOnScreen = true};
    Draw({}, {&item, 1});
}

const GlProgram* Painter::UseMaterial(const PassSetup& setup, const DrawItem& item) {
    const Shader& shader = *item.material->GetShader();
    // An item that receives no shadows gets the variant without them even in a pass that has a
    // shadow map.
    const ShaderFeatures features{.textured = TextureOf(Material::MainTextureId, item) != nullptr,
                                  .shadows = setup.shadowMap != 0 && item.receivesShadows,
                                  .sceneDepth = setup.sceneDepth != 0};
    const GlProgram* program =
        GlCopy::In<GlShader>(shader.Gpu(), _context).Variant(shader, features, item.material->Keywords());
    if (program) {
        program->Use();
        glUniform1f(program->BendLocation(), item.isOnScreen ? 0.0f : setup.bendStrength);
        for (const GlProgram::Property& property : program->Properties()) {
            SetProperty(property, item);
        }
        ApplyState(shader.State(), item);
    }
    return program;
}

void Painter::SetProperty(const GlProgram::Property& property, const DrawItem& item) {
    if (property.type == GL_SAMPLER_2D) {
        const Texture* texture = TextureOf(property.id, item);
        // White stands in for a missing texture, since multiplying by it changes nothing.
        BindTexture(property.textureUnit, NameOf(texture ? *texture : *_white));
        return;
    }
    const Vector4 value = ValueOf(property.id, item);
    if (property.type == GL_FLOAT) {
        glUniform1f(property.location, value.x);
    } else {
        glUniform4fv(property.location, 1, glm::value_ptr(value));
    }
}

// Sets each switch on or off rather than only on, so that nothing lingers from the material
// before.
void Painter::ApplyState(const ShaderState& state, const DrawItem& item) const {
    Switch(GL_DEPTH_TEST, state.testsDepth && !item.isOnScreen);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);

    Switch(GL_BLEND, state.blending != Blending::None);
    if (state.blending == Blending::Alpha) {
        // Alpha has factors of its own, so that the target gathers coverage: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75, where the colour's factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (state.blending == Blending::Additive) {
        // Adds colour but leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }

    Switch(GL_STENCIL_TEST, state.stencil != StencilUse::None);
    if (state.stencil != StencilUse::None) {
        const bool writes = state.stencil == StencilUse::Write;
        // A writer passes everywhere and stores the reference where the depth test passes too. A
        // reader draws only where the stored value equals its own, and leaves it unchanged.
        glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, SaturateToInt(ValueOf(StencilId, item).x), AllStencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    }
}

Vector4 Painter::ValueOf(PropertyId id, const DrawItem& item) const {
    for (const PropertyBlock* block : PropertySources(item)) {
        if (const Vector4* value = block ? block->FindVector(id) : nullptr) {
            return *value;
        }
    }
    return Vector4(0.0f);
}

const Texture* Painter::TextureOf(PropertyId id, const DrawItem& item) const {
    if (item.texture && id == Material::MainTextureId) {
        return item.texture;
    }
    for (const PropertyBlock* block : PropertySources(item)) {
        if (const Texture* texture = block ? block->FindTexture(id).get() : nullptr) {
            return texture;
        }
    }
    return nullptr;
}

// A shader's default comes before the globals, so a global takes effect only where the shader
// gives no default for that property.
std::array<const PropertyBlock*, 4> Painter::PropertySources(const DrawItem& item) const {
    return {item.overrides, &item.material->Values(), &item.material->GetShader()->Defaults(), &_globals};
}

GLuint Painter::NameOf(const Texture& texture) const {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        return TargetOf(*target).ColorTexture();
    }
    return GlCopy::In<GlTexture>(texture.Gpu(), _context).Refresh(texture);
}

}  // namespace switchback
