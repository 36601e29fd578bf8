#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/property_block.h"

namespace switchback {

/// Things are drawn by ascending queue. Up to LastOpaque they go near to far; after it by sorting order, then far to
/// near.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

enum class Blending { None, Alpha, Additive };

/// What a shader does with the stencil value in its "_Stencil" property.
enum class StencilUse { None, Write, Equal };

struct ShaderState {
    int queue = RenderQueue::Opaque;
    Blending blending = Blending::None;
    StencilUse stencil = StencilUse::None;
    bool testsDepth = true;
    bool writesDepth = true;
    bool writesColor = true;
    bool cullsBackFaces = true;
    bool castsShadows = true;
    bool bends = false;  ///< Follows the world bend.
};

/// A GLSL source with the switches, drawing state and property defaults that one JSON file in content/shaders gives it.
class Shader : public Resource {
public:
    static std::shared_ptr<Shader> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    const ShaderState& State() const { return _state; }
    const PropertyBlock& Defaults() const { return _defaults; }

    /// The content path of the GLSL file.
    const std::string& SourcePath() const { return _sourcePath; }
    const std::vector<std::string>& Defines() const { return _defines; }

    GpuSlot& Gpu() const { return _gpu; }

private:
    void Read(const std::string& path, int depth);

    std::string _name;
    std::string _sourcePath;
    std::vector<std::string> _defines;
    ShaderState _state;
    PropertyBlock _defaults;
    mutable GpuSlot _gpu;
};

}  // namespace switchback
