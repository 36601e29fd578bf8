/*
 * Keeps a shader together with values that override the shader's defaults. Reads look in the
 * material's own block first and then in the shader's, so replacing the shader changes what unset
 * properties give. Texture scale and offset have no storage of their own: both are packed into one
 * vector property beside the texture. The keyword list stays sorted from loading through every
 * change, because lookups search it by halves.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/assets/fields.h"
#include "engine/render/shader.h"

namespace switchback {

namespace {

constexpr std::string_view TilingSuffix = "Tiling";

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    std::shared_ptr<Material> material;
    Content::ReadDocument(path, [&](const FieldReader& reader) {
        material = std::make_shared<Material>(LoadResource<Shader>(reader.Require("shader").Text()));
        reader.ReadRecord(
            [&](FieldVisitor& field) {
                field("properties", material->_values);
                field("keywords", material->_keywords);
                field("queue", material->_queue);
            },
            "shader");
    });
    // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole path
    // becomes the name; "materials/toon" gives "toon".
    material->_name = path.substr(path.find_last_of('/') + 1);
    std::ranges::sort(material->_keywords);
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // The getters follow _shader without a check, so null must not get in. A material that had a
    // shader keeps it after the throw.
    if (!shader) {
        throw ArgumentError("A material needs a shader.");
    }
    _shader = std::move(shader);
}

float Material::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

Color Material::GetColor(PropertyId id) const {
    return Color(GetVector(id));
}

Vector4 Material::GetVector(PropertyId id) const {
    return FindVector(id).value_or(Vector4(0.0f));
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    std::shared_ptr<Texture> texture = _values.FindTexture(id);
    return texture ? texture : _shader->Defaults().FindTexture(id);
}

Vector2 Material::TextureScale(PropertyId texture) const {
    return Vector2(Tiling(texture));
}

Vector2 Material::TextureOffset(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // One vector holds the scale in x and y and the offset in z and w, so the other half is read
    // back first; scale (2, 2) with no offset set anywhere stores (2, 2, 0, 0).
    SetVector(texture.WithSuffix(TilingSuffix), Vector4(scale, TextureOffset(texture)));
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    SetVector(texture.WithSuffix(TilingSuffix), Vector4(TextureScale(texture), offset));
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (!isOn) {
        std::erase(_keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        _keywords.emplace(std::ranges::lower_bound(_keywords, keyword), keyword);
    }
}

int Material::Queue() const {
    return _queue.value_or(_shader->State().queue);
}

std::optional<Vector4> Material::FindVector(PropertyId id) const {
    for (const PropertyBlock* block : {&_values, &_shader->Defaults()}) {
        if (const Vector4* value = block->FindVector(id)) {
            return *value;
        }
    }
    return std::nullopt;
}

Vector4 Material::Tiling(PropertyId texture) const {
    // Missing tiling must leave uvs as they are, whereas GetVector's zero would shrink the texture
    // to one point.
    return FindVector(texture.WithSuffix(TilingSuffix)).value_or(Vector4(1.0f, 1.0f, 0.0f, 0.0f));
}

}  // namespace switchback
