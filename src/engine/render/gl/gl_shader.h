#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/property_block.h"

namespace switchback {

class Shader;

/// What the renderer knows about a draw that a shader's source can ask for.
struct ShaderFeatures {
    bool textured = false;
    bool shadows = false;
    bool sceneDepth = false;

    bool operator==(const ShaderFeatures&) const = default;
};

/// One compiled variant of a shader.
class GlProgram {
public:
    static constexpr GLuint ViewBlockBinding = 0;
    static constexpr GLint ShadowMapUnit = 0;
    static constexpr GLint SceneDepthUnit = 1;

    struct Property {
        PropertyId id;
        GLint location = -1;
        GLenum type = GL_FLOAT;
        GLint textureUnit = 0;
    };

    /// Throws a ContentError with the compiler's words.
    GlProgram(const ContextLink& context, const Shader& shader, const std::vector<std::string>& defines);

    void Use() const { glUseProgram(_program.Name()); }

    const std::vector<Property>& Properties() const { return _properties; }
    GLint ToWorldLocation() const { return _toWorld; }
    GLint NormalToWorldLocation() const { return _normalToWorld; }
    GLint BendLocation() const { return _bend; }

private:
    void AttachStage(GLenum stage, const std::string& source, const Shader& shader) const;
    void FindUniforms();

    GlObject _program;
    std::vector<Property> _properties;
    GLint _toWorld = -1;
    GLint _normalToWorld = -1;
    GLint _bend = -1;
};

/// The variants of a shader that have been needed so far.
class GlShader : public GlCopy {
public:
    using GlCopy::GlCopy;

    /// None when it does not compile, which is logged once.
    const GlProgram* Variant(const Shader& shader, ShaderFeatures features, const std::vector<std::string>& keywords);

private:
    struct Entry {
        ShaderFeatures features;
        std::vector<std::string> keywords;
        std::unique_ptr<GlProgram> program;
    };

    std::vector<Entry> _variants;
};

}  // namespace switchback
