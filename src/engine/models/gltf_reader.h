#pragma once

#include <memory>
#include <string_view>

namespace switchback {

class Model;

/// Reads a binary glTF file, mirroring x to bring it into the engine's left-handed space. Throws a ContentError.
std::shared_ptr<Model> ReadGltf(std::string_view bytes);

}  // namespace switchback
