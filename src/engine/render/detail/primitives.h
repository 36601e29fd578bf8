#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh.h"

namespace switchback {

/// "cube", "sphere", "cylinder", "quad" or "plane", as Mesh::Load describes them; nothing for any other name.
std::optional<MeshData> MakePrimitive(std::string_view name);

}  // namespace switchback
