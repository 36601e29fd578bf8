/*
 * Reads SVG and PNG files into textures and writes textures to PNG. SDL surfaces hold their rows
 * from the top down and the textures from the bottom up, so both directions flip the rows. A PNG
 * is decoded at once; for an SVG, the root element's attributes are read at once and the texture
 * gets a function that draws the pixels. Both kinds share the conversion to RGBA and the bleeding
 * of colours.
 */
#include "engine/render/detail/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/scene/errors.h"

namespace switchback {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t Channels = 4;
constexpr float SvgOversampling = 2.0f;
constexpr float MaxSvgPixels = 2048.0f;

/// Gives transparent pixels the colour of a neighbour, so that filtering draws no dark seam around the shapes.
void BleedColors(Bytes& pixels, std::size_t width) {
    const std::size_t count = pixels.size() / Channels;
    std::vector<std::uint8_t> hasColor(count);
    for (std::size_t i = 0; i < count; ++i) {
        hasColor[i] = pixels[i * Channels + 3];
    }
    // Copies three channels and leaves alpha at 0, so the pixel stays invisible. Marking it lets
    // the next pixel borrow from it in turn.
    const auto borrow = [&](std::size_t to, std::size_t from) {
        if (hasColor[to] == 0 && from < count && hasColor[from] != 0) {
            std::copy_n(&pixels[from * Channels], 3, &pixels[to * Channels]);
            hasColor[to] = 1;
        }
    };
    // Sweeps each row from both ends at once. With alphas 0, 0, 255, 0, pixel 1 borrows from 2,
    // then 3 from 2 and 0 from 1. Rows with no colour at all are left to the vertical pass below.
    for (std::size_t row = 0; row < count; row += width) {
        for (std::size_t x = 1; x < width; ++x) {
            borrow(row + x, row + x - 1);
            borrow(row + width - 1 - x, row + width - x);
        }
    }
    for (std::size_t i = width; i < count; ++i) {
        borrow(i, i - width);
        borrow(count - 1 - i, count - 1 - i + width);
    }
}

// Takes ownership of `decoded` and frees it on success and on failure. A failed load arrives as
// null and ends in the same exception as a failed conversion.
Surface ToRgba(SDL_Surface* decoded, const std::string& path) {
    const Surface original(decoded, SDL_FreeSurface);
    Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                      SDL_FreeSurface);
    if (!converted) {
        throw ContentError(fmt::format("{}: not a readable picture ({})", path, SDL_GetError()));
    }
    return converted;
}

/// The surface's rows from the bottom up, cut or padded to the given size.
Bytes BottomUpPixels(const SDL_Surface& surface, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels;
    Bytes pixels(rowBytes * static_cast<std::size_t>(height));
    // Goes row by row because a surface's pitch may be larger than the bytes of its pixels. With a
    // height of 4, row 0 lands in row 3.
    for (int row = 0; row < std::min(height, surface.h); ++row) {
        std::copy_n(static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{row} * surface.pitch,
                    static_cast<std::size_t>(std::min(width, surface.w)) * Channels,
                    &pixels[static_cast<std::size_t>(height - 1 - row) * rowBytes]);
    }
    BleedColors(pixels, static_cast<std::size_t>(width));
    return pixels;
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the string's own memory, so the string has to outlive it.
Stream StreamOver(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), CheckedCast<int>(bytes.size())), SDL_RWclose};
}

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute) {
    const std::size_t root = svg.find("<svg");
    const std::string opening = attribute + "=\"";
    std::size_t found = svg.find(opening, root);
    // "width" must not match the end of "stroke-width".
    while (found != std::string::npos && svg[found - 1] == '-') {
        found = svg.find(opening, found + 1);
    }
    std::vector<float> numbers;
    // Without a root element or the attribute, `found` is npos and the list stays empty. A match
    // beyond the root's closing bracket belongs to something else.
    if (found < svg.find('>', root)) {
        std::istringstream text(svg.substr(found + opening.size()));
        for (float number = 0.0f; text >> number;) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

Vector2 SvgSize(const std::string& svg, const std::string& path) {
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    const std::vector<float> viewBox = RootNumbers(svg, "viewBox");
    Vector2 size;
    if (!width.empty() && !height.empty()) {
        size = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        // A viewBox holds its corner first, so "0 0 24 16" gives a size of 24 by 16.
        size = {viewBox[2], viewBox[3]};
    }
    // This also keeps the division by the longer side in ReadSvg away from zero.
    if (size.x < 1.0f || size.y < 1.0f) {
        throw ContentError(fmt::format("{}: the svg element needs a width and a height, or a viewBox", path));
    }
    return size;
}

Picture ReadSvg(const std::string& svg, const std::string& path, Sampling sampling) {
    Picture picture{.size = SvgSize(svg, path)};
    if (const std::vector<float> pivot = RootNumbers(svg, "data-pivot"); pivot.size() == 2) {
        picture.pivot = {pivot[0], pivot[1]};
    }
    // One number counts for all four sides; a count other than 1 or 4 leaves the default border.
    if (const std::vector<float> border = RootNumbers(svg, "data-border"); border.size() == 4) {
        picture.border = {border[0], border[1], border[2], border[3]};
    } else if (border.size() == 1) {
        picture.border = {border[0], border[0], border[0], border[0]};
    }

    // A 100 by 50 drawing gets the full factor 2 and 200 by 100 pixels; a 4096 by 1024 one is held
    // to 0.5 and gets 2048 by 512.
    const float scale = std::min(SvgOversampling, MaxSvgPixels / std::max(picture.size.x, picture.size.y));
    const int width = CeilToInt(picture.size.x * scale);
    const int height = CeilToInt(picture.size.y * scale);
    // Holds its own copies of the text and path, so it doesn't depend on this call's arguments. A
    // drawing that cannot be rendered throws when the function runs.
    picture.texture = std::make_shared<Texture>(width, height, sampling, [svg, path, width, height] {
        return BottomUpPixels(*ToRgba(IMG_LoadSizedSVG_RW(StreamOver(svg).get(), width, height), path), width, height);
    });
    return picture;
}

Picture ReadPng(const std::string& bytes, const std::string& path, Sampling sampling) {
    const Surface surface = ToRgba(IMG_LoadPNG_RW(StreamOver(bytes).get()), path);
    auto texture = std::make_shared<Texture>(surface->w, surface->h, PixelFormat::Rgba, sampling);
    texture->Write(0, 0, surface->w, surface->h, BottomUpPixels(*surface, surface->w, surface->h));
    return {.texture = std::move(texture), .size = Vector2(surface->w, surface->h)};
}

}  // namespace

Picture ReadPicture(const std::string& contentPath, Sampling sampling) {
    std::string file = contentPath;
    if (!file.ends_with(".svg") && !file.ends_with(".png")) {
        // A PNG wins when both exist. With neither, it is the .svg name that Content::Read gets.
        file += Content::Exists(file + ".png") ? ".png" : ".svg";
    }
    const std::string bytes = Content::Read(file);
    return file.ends_with(".svg") ? ReadSvg(bytes, file, sampling) : ReadPng(bytes, file, sampling);
}

void SavePng(const Texture& texture, const std::string& filePath) {
    if (texture.Format() != PixelFormat::Rgba) {
        throw ArgumentError("Only a texture with colours can be saved.");
    }
    const int height = texture.Height();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * Channels;
    // `surface` is null if it could not be created; then the loop is skipped and the test below
    // throws.
    for (int row = 0; surface && row < height; ++row) {
        std::copy_n(&texture.Pixels()[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes,
                    static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch);
    }
    if (!surface || IMG_SavePNG(surface.get(), filePath.c_str()) != 0) {
        throw Error(fmt::format("Could not write {}: {}", filePath, SDL_GetError()));
    }
}

}  // namespace switchback
