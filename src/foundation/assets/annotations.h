#pragma once

#include <array>
#include <string_view>

#include "engine/assets/field_reader.h"
#include "engine/scene/layers.h"

namespace switchback {

/// The type for a field that holds the index of a layer. Content gives the layer's name.
struct LayerAttribute {
    operator int() const { return index; }

    int index = 0;
};

inline void ReadField(LayerAttribute& layer, const FieldReader& reader) {
    layer.index = ReadLayer(reader);
}

/// Tells an authoring tool to show a field only while the member named `Condition` is true.
struct ShowInInspectorIfAttribute {
    std::string_view Condition;
};

/// The label of assets that may be replaced after the game has shipped.
namespace AssetUpdatable {

inline constexpr std::string_view Label = "AssetUpdatable";
inline constexpr std::array LabelArray{Label};

}  // namespace AssetUpdatable
}  // namespace switchback
