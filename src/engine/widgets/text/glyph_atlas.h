#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/math/rect.h"
#include "engine/widgets/text/font_face.h"

namespace switchback {

class Texture;

struct AtlasGlyph {
    std::shared_ptr<Texture> page;
    Rect pixels;  ///< Relative to the pen on the baseline.
    Rect uvs;
};

/// Packs glyph bitmaps into textures, row by row. When a page is full it starts over on a new one; the old page lives
/// on for as long as some text still shows it.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    GlyphAtlas();

    std::optional<AtlasGlyph> Find(const GlyphShape& shape) const;

    /// A bitmap of more than half a page comes out empty.
    AtlasGlyph Add(const GlyphShape& shape, const GlyphBitmap& bitmap);

    /// A fully covered spot, for underlines.
    AtlasGlyph Solid() const { return _solid; }

private:
    void StartPage();
    AtlasGlyph Write(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> _page;
    std::map<GlyphShape, AtlasGlyph> _glyphs;
    AtlasGlyph _solid;
    Vector2Int _cursor;
    int _rowHeight = 0;
};

}  // namespace switchback
