#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace switchback {

class FieldReader;
class FieldWriter;

/// Layers sort scene objects for physics and cameras. Their names are the list "names" of content/data/layers.json.
namespace Layers {

inline constexpr int Count = 32;

/// -1 when no layer has this name.
int Index(std::string_view name);

}  // namespace Layers

/// A set of layers, a bit to each. In content: a list of layer names, "Everything", or {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// Empty for an index that is no layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layer whose name the reader holds; fails the reader when there is none.
int ReadLayer(const FieldReader& reader);

void ReadField(LayerMask& mask, const FieldReader& reader);
void WriteField(const LayerMask& mask, FieldWriter& writer);

}  // namespace switchback
