#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/widgets/text/font_face.h"
#include "engine/widgets/text/glyph_atlas.h"

namespace switchback {

/// A typeface, with others to fall back on for characters that it lacks. Measures are in ems.
class Font : public Resource {
public:
    static constexpr const char* DefaultPath = "fonts/default";

    /// Files that are missing are skipped; throws when none opens.
    explicit Font(const std::vector<std::string>& files);

    /// A document of the form `{"files": [...]}`, best font first.
    static std::shared_ptr<Font> Load(const std::string& path);

    float Advance(char32_t code, bool bold) const;
    float CapitalHeight() const { return _faces.front()->CapitalHeight(); }
    float LineHeight() const { return _faces.front()->LineHeight(); }

    /// Draws the glyph into the atlas at its first use.
    AtlasGlyph Glyph(const GlyphShape& shape);
    GlyphAtlas& Atlas();

private:
    const FontFace& FaceFor(char32_t code) const;

    std::vector<std::unique_ptr<FontFace>> _faces;
    mutable std::unordered_map<char32_t, float> _advances;
    std::unique_ptr<GlyphAtlas> _atlas;  ///< Never made in a run without graphics.
};

}  // namespace switchback
