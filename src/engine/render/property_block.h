#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace switchback {

class FieldReader;
class Texture;

/// The name of a shader property, hashed. Make it a constexpr constant where it is used every frame.
class PropertyId {
public:
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) : _hash(Extend(EmptyHash, name)) {}
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// The id of this name with `suffix` appended.
    constexpr PropertyId WithSuffix(std::string_view suffix) const {
        PropertyId id;
        id._hash = Extend(_hash, suffix);
        return id;
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t EmptyHash = 14695981039346656037ULL;
    static constexpr std::uint64_t HashPrime = 1099511628211ULL;

    static constexpr std::uint64_t Extend(std::uint64_t hash, std::string_view text) {
        for (const char letter : text) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * HashPrime;
        }
        return hash;
    }

    std::uint64_t _hash = EmptyHash;
};

/// Values for a shader's properties. Floats, colours and vectors share one table.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value);
    void SetColor(PropertyId id, const Color& value);
    void SetVector(PropertyId id, const Vector4& value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    std::optional<float> FindFloat(PropertyId id) const;
    std::optional<Color> FindColor(PropertyId id) const;
    const Vector4* FindVector(PropertyId id) const;

    /// Empty when there is none.
    std::shared_ptr<Texture> FindTexture(PropertyId id) const;

    bool IsEmpty() const { return _values.empty() && _textures.empty(); }

private:
    std::vector<std::pair<PropertyId, Vector4>> _values;
    std::vector<std::pair<PropertyId, std::shared_ptr<Texture>>> _textures;
};

/// In content, a record in which a number is a float, four numbers a vector, "#rrggbb" a colour and other text a
/// picture.
void ReadField(PropertyBlock& properties, const FieldReader& reader);

}  // namespace switchback
