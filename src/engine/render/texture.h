#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/math/color.h"
#include "engine/render/gpu_slot.h"

namespace switchback {

enum class PixelFormat {
    Rgba,      ///< Four bytes a pixel; the colour is not multiplied by the alpha.
    Coverage,  ///< One byte a pixel, which shaders see as the alpha of white. Meant for glyphs.
};

struct Sampling {
    bool repeats = false;
    bool mipmaps = false;
};

/// A picture that shaders can read. Rows run from the bottom up, and so does the v coordinate.
class Texture : public Resource {
public:
    /// A texture of transparent pixels.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba, Sampling sampling = {});

    /// An Rgba texture whose pixels are made when they are first needed, which without graphics is never.
    Texture(int width, int height, Sampling sampling, std::function<std::vector<std::uint8_t>()> makePixels);

    /// A PNG or SVG file, repeating.
    static std::shared_ptr<Texture> Load(const std::string& path);

    /// One pixel of that colour.
    static std::shared_ptr<Texture> Solid(const Color& color);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    const Sampling& GetSampling() const { return _sampling; }

    std::span<const std::uint8_t> Pixels() const;
    Color Pixel(int x, int y) const;

    /// Replaces a rectangle with tightly packed rows, the lowest first. Throws when it does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Grows with every Write().
    std::uint32_t Version() const { return _version; }

    GpuSlot& Gpu() const { return _gpu; }

private:
    std::size_t BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    void EnsurePixels() const;

    int _width;
    int _height;
    PixelFormat _format = PixelFormat::Rgba;
    Sampling _sampling;
    std::function<std::vector<std::uint8_t>()> _makePixels;
    mutable std::vector<std::uint8_t> _pixels;  ///< Empty until first needed.
    std::uint32_t _version = 0;
    mutable GpuSlot _gpu;
};

}  // namespace switchback
