/*
 * Fills a texture page with glyph bitmaps at a moving cursor. Add picks the place, wrapping to a
 * new row or page, Write copies the pixels and works out the quad, and Find returns earlier
 * results. StartPage forgets those results, so glyphs have to be added again for the new page, and
 * writes the solid spot first.
 */
#include "engine/widgets/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace switchback {
namespace {

/// Empty pixels round each glyph. The quad takes in one of them, so that its edge fades out when it is scaled.
constexpr int Gap = 2;
constexpr int SolidSize = 4;
constexpr int LargestGlyph = GlyphAtlas::PageSize / 2;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    StartPage();
}

std::optional<AtlasGlyph> GlyphAtlas::Find(const GlyphShape& shape) const {
    const auto found = _glyphs.find(shape);
    return found == _glyphs.end() ? std::nullopt : std::optional(found->second);
}

AtlasGlyph GlyphAtlas::Add(const GlyphShape& shape, const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > LargestGlyph) {
        // Stored as well, so that Find knows a blank such as a space the next time.
        return _glyphs[shape] = {_page, {}, {}};
    }
    if (_cursor.x + bitmap.width + Gap > PageSize) {
        _cursor = {Gap, _cursor.y + _rowHeight + Gap};
        _rowHeight = 0;
    }
    if (_cursor.y + bitmap.height + Gap > PageSize) {
        // A fresh page has room for any glyph that gets here: 8 + 512 + 2 is well below 1024.
        StartPage();
    }
    return _glyphs[shape] = Write(bitmap);
}

void GlyphAtlas::StartPage() {
    _page = std::make_shared<Texture>(PageSize, PageSize, PixelFormat::Coverage);
    _glyphs.clear();
    _cursor = {Gap, Gap};
    _rowHeight = 0;

    _solid = Write({0, 0, SolidSize, SolidSize, std::vector<std::uint8_t>(std::size_t{SolidSize} * SolidSize, 255)});
    // Shrunk to the middle, so a quad of any size samples full coverage only.
    _solid.uvs = Rect::FromMinMax(_solid.uvs.Center(), _solid.uvs.Center());
}

AtlasGlyph GlyphAtlas::Write(const GlyphBitmap& bitmap) {
    _page->Write(_cursor.x, _cursor.y, bitmap.width, bitmap.height, bitmap.coverage);

    // A 10 by 12 bitmap with left 1 and bottom -3 gives a quad from (0, -4) to (12, 10).
    const Vector2 size = Vector2(bitmap.width, bitmap.height) + 2.0f;
    const Vector2 corner = Vector2(bitmap.left, bitmap.bottom) - 1.0f;
    const Vector2 texel = Vector2(_cursor) - 1.0f;
    _cursor.x += bitmap.width + Gap;
    _rowHeight = std::max(_rowHeight, bitmap.height);

    const auto pageSize = static_cast<float>(PageSize);
    return {_page, Rect::FromMinMax(corner, corner + size),
            Rect::FromMinMax(texel / pageSize, (texel + size) / pageSize)};
}

}  // namespace switchback
