/*
 * Builds a shader from a JSON document and the chain of documents it is based on. Read descends to
 * the deepest base first, then each nearer document writes its fields over the same members, while
 * defines add up.
 */
#include "engine/render/shader.h"

#include "engine/assets/content.h"
#include "engine/assets/fields.h"

namespace switchback {

namespace {

constexpr int MaxBaseDepth = 16;

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    auto shader = std::make_shared<Shader>();
    shader->Read(path, 0);
    // Checked only after the whole chain is read, since the source may come from a base.
    if (!Content::Exists(shader->_sourcePath)) {
        throw ContentError(path + ".json: source: there is no file '" + shader->_sourcePath + "'");
    }
    return shader;
}

void Shader::Read(const std::string& path, int depth) {
    Content::ReadDocument(path, [&](const FieldReader& reader) {
        if (const std::optional<FieldReader> base = reader.Find("base")) {
            // Sixteen bases in a row are accepted and a seventeenth fails, which also ends a
            // circular chain.
            if (depth == MaxBaseDepth) {
                base->Fail("the shader is based on itself");
            }
            Read(base->Text(), depth + 1);
        }
        // Gathered apart and then appended: a base with A and a document with B give A, B.
        std::vector<std::string> addedDefines;
        reader.ReadRecord(
            [&](FieldVisitor& field) {
                field("name", _name);
                field("source", _sourcePath);
                field("defines", addedDefines);
                field("properties", _defaults);
                field("queue", _state.queue);
                field("blending", _state.blending);
                field("stencil", _state.stencil);
                field("testsDepth", _state.testsDepth);
                field("writesDepth", _state.writesDepth);
                field("writesColor", _state.writesColor);
                field("cullsBackFaces", _state.cullsBackFaces);
                field("castsShadows", _state.castsShadows);
                field("bends", _state.bends);
            },
            "base");
        _defines.insert(_defines.end(), addedDefines.begin(), addedDefines.end());
    });
}

}  // namespace switchback
