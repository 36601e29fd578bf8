/*
 * Keeps a texture's pixels in memory as tightly packed rows that are filled on first use. Reads
 * and writes both go through EnsurePixels, which runs the maker function if there is one and
 * otherwise leaves zero bytes. Write then raises the version, so that whoever remembers an earlier
 * number can tell that the bytes have changed.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/detail/picture_file.h"
#include "engine/scene/errors.h"

namespace switchback {

namespace {

constexpr int MaxSide = 16384;
constexpr float ByteMax = 255.0f;

std::uint8_t ToByte(float channel) {
    // The added 0.5 makes a truncating conversion round: 0.5 becomes 127.5 + 0.5 = 128.
    return SaturateToInt<std::uint8_t>(channel * ByteMax + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, Sampling sampling)
    : _width(width), _height(height), _format(format), _sampling(sampling) {
    // The cap also keeps width * height within 268435456, so the int products in the pixel offsets
    // below cannot overflow.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        throw ArgumentOutOfRangeError(fmt::format("A texture cannot be {} x {} pixels.", width, height));
    }
}

Texture::Texture(int width, int height, Sampling sampling, std::function<std::vector<std::uint8_t>()> makePixels)
    : Texture(width, height, PixelFormat::Rgba, sampling) {
    _makePixels = std::move(makePixels);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return ReadPicture(path, {.repeats = true, .mipmaps = true}).texture;
}

std::shared_ptr<Texture> Texture::Solid(const Color& color) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->Write(0, 0, 1, 1, std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    return texture;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    EnsurePixels();
    return _pixels;
}

Color Texture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw ArgumentOutOfRangeError(fmt::format("The texture has no pixel ({}, {}).", x, y));
    }
    const auto bytes = Pixels().subspan(static_cast<std::size_t>(y * _width + x) * BytesPerPixel());
    // A coverage pixel has a single byte, so reading bytes[1] here would run into the next pixel
    // or past the end.
    if (_format == PixelFormat::Coverage) {
        return Colors::White.WithAlpha(static_cast<float>(bytes[0]) / ByteMax);
    }
    return Color(Vector4(bytes[0], bytes[1], bytes[2], bytes[3]) / ByteMax);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    // Subtracting x from _width, once x is known not to be negative, avoids the overflow that x +
    // width could have.
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
    if (!fits || pixels.size() < rowBytes * static_cast<std::size_t>(height)) {
        throw ArgumentOutOfRangeError("The pixels do not fit the texture.");
    }
    // Needed even when the whole picture is replaced, because the copy below writes into storage
    // that must already have its full size.
    EnsurePixels();
    for (int row = 0; row < height; ++row) {
        const std::size_t offset = static_cast<std::size_t>((y + row) * _width + x) * BytesPerPixel();
        std::ranges::copy(pixels.subspan(static_cast<std::size_t>(row) * rowBytes, rowBytes), _pixels.data() + offset);
    }
    ++_version;
}

void Texture::EnsurePixels() const {
    if (!_pixels.empty()) {
        return;
    }
    if (_makePixels) {
        _pixels = _makePixels();
    }
    // Pads with zeros or cuts whatever the maker returned, so the offsets computed elsewhere stay
    // inside the array.
    _pixels.resize(static_cast<std::size_t>(_width * _height) * BytesPerPixel());
}

}  // namespace switchback
