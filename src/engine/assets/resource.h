#pragma once

namespace switchback {

/// Base of what is loaded from a file and shared: meshes, materials, textures, clips. Resources are held as
/// `std::shared_ptr`, and each kind has `static std::shared_ptr<T> Load(const std::string& path)`.
class Resource {
public:
    virtual ~Resource() = default;
};

}  // namespace switchback
