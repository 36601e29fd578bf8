/*
 * Turns a shader's source into linked programs, one for each combination of features and keywords
 * that a draw asks for. Variant returns an earlier result or builds a program from the defines,
 * the common source and the shader's own source, compiled once for each stage. After linking,
 * uniforms are looked up, the fixed texture units and the view block are assigned, and the
 * properties are listed with their locations. A failed build throws inside GlProgram, and Variant
 * turns that into a null result.
 */
#include "engine/render/gl/gl_shader.h"

#include <fmt/format.h>

#include <array>

#include "engine/assets/content.h"
#include "engine/render/shader.h"
#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace switchback {

namespace {

constexpr const char* CommonSourcePath = "shaders/glsl/common.glsl";

using TextBuffer = std::array<GLchar, 2048>;

// The keywords come first, then the shader's own defines, then the switches that are on. With the
// keyword FOG, no defines and only textured set, the result is FOG, TEXTURED.
std::vector<std::string> DefinesFor(const Shader& shader, ShaderFeatures features, std::vector<std::string> keywords) {
    std::vector<std::string> defines = std::move(keywords);
    defines.insert(defines.end(), shader.Defines().begin(), shader.Defines().end());
    for (const auto& [isOn, name] :
         {std::pair(shader.State().bends, "BEND"), std::pair(features.textured, "TEXTURED"),
          std::pair(features.shadows, "SHADOWS"), std::pair(features.sceneDepth, "SCENE_DEPTH")}) {
        if (isOn) {
            defines.emplace_back(name);
        }
    }
    return defines;
}

}  // namespace

GlProgram::GlProgram(const ContextLink& context, const Shader& shader, const std::vector<std::string>& defines)
    : _program(context, GlObject::Kind::Program) {
    std::string source;
    for (const std::string& define : defines) {
        source += fmt::format("#define {}\n", define);
    }
    // The #line restarts the count, so that compile errors give line numbers in the shader's own
    // file and not in the joined text.
    source += fmt::format("{}\n#line 1\n{}", Content::Read(CommonSourcePath), Content::Read(shader.SourcePath()));
    // GLSL ES wants #version before everything else, so it goes in front of the defines.
    AttachStage(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + source, shader);
    AttachStage(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + source, shader);

    glLinkProgram(_program.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        TextBuffer log{};
        glGetProgramInfoLog(_program.Name(), log.size(), nullptr, log.data());
        throw ContentError(fmt::format("{} ({}): {}", shader.SourcePath(), shader.Name(), log.data()));
    }
    FindUniforms();
}

void GlProgram::AttachStage(GLenum stage, const std::string& source, const Shader& shader) const {
    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    glAttachShader(_program.Name(), name);
    // It lives on for as long as the program does.
    glDeleteShader(name);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(name, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        TextBuffer log{};
        glGetShaderInfoLog(name, log.size(), nullptr, log.data());
        throw ContentError(fmt::format("{} ({}): {}", shader.SourcePath(), shader.Name(), log.data()));
    }
}

void GlProgram::FindUniforms() {
    const GLuint program = _program.Name();
    // glUniform1i writes to the program in use, so this comes first. The program stays in use
    // afterwards.
    Use();
    _toWorld = glGetUniformLocation(program, "uToWorld");
    _normalToWorld = glGetUniformLocation(program, "uNormalToWorld");
    _bend = glGetUniformLocation(program, "uBend");
    // A uniform that the program does not use has location -1, which GL silently ignores.
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), ShadowMapUnit);
    glUniform1i(glGetUniformLocation(program, "uSceneDepth"), SceneDepthUnit);
    if (const GLuint block = glGetUniformBlockIndex(program, "View"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, ViewBlockBinding);
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint lastUnit = SceneDepthUnit;
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint size = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(program, static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
        // Only names that begin with an underscore become properties; uToWorld and the like are
        // left out.
        if (name[0] != '_') {
            continue;
        }
        Property& property = _properties.emplace_back(
            Property{.id = name.data(), .location = glGetUniformLocation(program, name.data()), .type = type});
        if (type == GL_SAMPLER_2D) {
            // Units 0 and 1 belong to the shadow map and the scene depth, so the first sampler
            // gets 2 and the next one 3.
            property.textureUnit = ++lastUnit;
            glUniform1i(property.location, property.textureUnit);
        }
    }
}

const GlProgram* GlShader::Variant(const Shader& shader, ShaderFeatures features,
                                   const std::vector<std::string>& keywords) {
    for (const Entry& variant : _variants) {
        if (variant.features == features && variant.keywords == keywords) {
            return variant.program.get();
        }
    }
    // The entry goes in before the build, so a failure leaves a null program that later calls find
    // and return without compiling or logging again.
    Entry& variant = _variants.emplace_back(Entry{features, keywords, nullptr});
    try {
        variant.program = std::make_unique<GlProgram>(Context(), shader, DefinesFor(shader, features, keywords));
    } catch (const ContentError& error) {
        LogError(error.what());
    }
    // The program has its own allocation, so this pointer stays valid when _variants grows.
    return variant.program.get();
}

}  // namespace switchback
