/*
 * Keeps shader property values in two unsorted lists, one of vectors and one of textures, searched
 * by hashed name. Floats and colours become vectors when set and are converted back when found, so
 * a value set as one kind can be read as another. ReadField fills a block from content and picks
 * the setter by the form of each value.
 */
#include "engine/render/property_block.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace switchback {

namespace {

// Serves const and mutable tables alike. The pointer leads into the vector, so adding an entry may
// invalidate it.
template <class Entries>
auto* Find(Entries& entries, PropertyId id) {
    const auto found = std::ranges::find(entries, id, &Entries::value_type::first);
    return found == entries.end() ? nullptr : &found->second;
}

// Overwriting in place keeps each id at most once in a table.
template <class Value>
void Set(std::vector<std::pair<PropertyId, Value>>& entries, PropertyId id, Value value) {
    if (Value* stored = Find(entries, id)) {
        *stored = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

}  // namespace

void PropertyBlock::SetFloat(PropertyId id, float value) {
    // 0.5 is stored as (0.5, 0, 0, 0), and FindFloat takes x back.
    SetVector(id, Vector4(value, 0.0f, 0.0f, 0.0f));
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    SetVector(id, value.Rgba());
}

void PropertyBlock::SetVector(PropertyId id, const Vector4& value) {
    Set(_values, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Set(_textures, id, std::move(texture));
}

std::optional<float> PropertyBlock::FindFloat(PropertyId id) const {
    const Vector4* value = FindVector(id);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Color> PropertyBlock::FindColor(PropertyId id) const {
    const Vector4* value = FindVector(id);
    return value ? std::optional(Color(*value)) : std::nullopt;
}

const Vector4* PropertyBlock::FindVector(PropertyId id) const {
    return Find(_values, id);
}

std::shared_ptr<Texture> PropertyBlock::FindTexture(PropertyId id) const {
    const std::shared_ptr<Texture>* texture = Find(_textures, id);
    return texture ? *texture : nullptr;
}

void ReadField(PropertyBlock& properties, const FieldReader& reader) {
    for (const std::string& name : reader.Keys()) {
        const FieldReader value = reader.Require(name);
        if (value.IsNumber()) {
            properties.SetFloat(name, value.As<float>());
        } else if (value.IsList()) {
            properties.SetVector(name, value.As<Vector4>());
        } else if (value.Text().starts_with('#')) {
            // Tested before the last branch, which takes the remaining text as a texture.
            properties.SetColor(name, value.As<Color>());
        } else {
            properties.SetTexture(name, value.As<std::shared_ptr<Texture>>());
        }
    }
}

}  // namespace switchback
