/*
 * Reads one font file through FreeType. Open gives each face a library of its own; the measures
 * are taken in unscaled font units and turned into ems, while Rasterize sets a pixel size and goes
 * from outline to coverage. Rasterize changes the state of the FreeType face despite being const,
 * so calls on one face must not overlap.
 */
#include "engine/widgets/text/font_face.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace switchback {
namespace {

// FreeType's scaled outlines are in 1/64 of a pixel, so growing by 3 quarters takes a pen radius
// of 3 * 16 = 48.
constexpr int SubpixelsPerPixel = 64;
constexpr int SubpixelsPerQuarter = SubpixelsPerPixel / 4;

/// Replaces `glyph` with the outer edge of a round pen drawn along it.
void Grow(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, FT_Fixed{quarterPixels} * SubpixelsPerQuarter, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap result;
    result.width = static_cast<int>(glyph.bitmap.width);
    result.height = static_cast<int>(glyph.bitmap.rows);
    result.left = glyph.left;
    // FreeType gives the height of the upper edge over the baseline: 10 with 14 rows puts the
    // bottom at -4.
    result.bottom = glyph.top - result.height;
    // FreeType's first row is the top one, so walking back gives rows from the bottom up. The
    // pitch may exceed the width, so rows are copied one at a time.
    for (std::ptrdiff_t row = result.height - 1; row >= 0; --row) {
        const std::uint8_t* pixels = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), pixels, pixels + result.width);
    }
    return result;
}

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capitalHeight = 0.7f;

    // Closes the face along with its library.
    ~Handles() { FT_Done_FreeType(library); }

    float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& file) {
    auto handles = std::make_unique<Handles>();
    if (FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Face(handles->library, file.c_str(), 0, &handles->face) != 0 || !FT_IS_SCALABLE(handles->face)) {
        return nullptr;
    }
    if (FT_Load_Char(handles->face, 'H', FT_LOAD_NO_SCALE) == 0) {
        handles->capitalHeight = handles->ToEms(handles->face->glyph->metrics.horiBearingY);
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

// Defined here because Handles is incomplete in the header.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(_handles->face, code) != 0;
}

float FontFace::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_handles->face, FT_Get_Char_Index(_handles->face, code), FT_LOAD_NO_SCALE, &advance);
    return _handles->ToEms(advance);
}

float FontFace::CapitalHeight() const {
    return _handles->capitalHeight;
}

float FontFace::LineHeight() const {
    return _handles->ToEms(_handles->face->height);
}

GlyphBitmap FontFace::Rasterize(const GlyphShape& shape) const {
    FT_Face face = _handles->face;
    if (FT_Set_Pixel_Sizes(face, 0, shape.pixelSize) != 0 ||
        FT_Load_Char(face, shape.code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    if (shape.bold) {
        const float growth = BoldGrowth * static_cast<float>(shape.pixelSize * SubpixelsPerPixel);
        // This alters the outline in the glyph slot, so it must come before FT_Get_Glyph copies
        // it. At 40 pixels the growth is 0.035 * 40 * 64 = 89.6, cut to 89 units, about 1.4
        // pixels.
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(growth));
    }

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (shape.outline > 0) {
        Grow(_handles->library, glyph, shape.outline);
    }
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        result = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Frees the bitmap after a successful conversion, otherwise the outline, which
    // FT_Glyph_To_Bitmap leaves in place when it fails.
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace switchback
