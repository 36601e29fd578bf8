/*
 * Finds a character's width and picture in the first face that has it. Advances are cached per
 * character, and pictures go into an atlas that is made on the first request. The constructor
 * guarantees at least one face, on which the fallback in FaceFor and the header's line measures
 * rely.
 */
#include "engine/widgets/text/font.h"

#include "engine/assets/fields.h"

namespace switchback {

Font::Font(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (std::unique_ptr<FontFace> face = FontFace::Open(file)) {
            _faces.push_back(std::move(face));
        }
    }
    if (_faces.empty()) {
        throw ContentError(fmt::format("None of these fonts is installed: {}", fmt::join(files, ", ")));
    }
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::vector<std::string> files;
    Content::ReadDocument(path, [&](const FieldReader& reader) { reader.Require("files").Read(files); });
    return std::make_shared<Font>(files);
}

float Font::Advance(char32_t code, bool bold) const {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        entry->second = FaceFor(code).Advance(code);
    }
    // The cache holds the regular width only, so bold is added after the lookup.
    return entry->second + (bold ? FontFace::BoldGrowth : 0.0f);
}

AtlasGlyph Font::Glyph(const GlyphShape& shape) {
    const std::optional<AtlasGlyph> known = Atlas().Find(shape);
    return known ? *known : Atlas().Add(shape, FaceFor(shape.code).Rasterize(shape));
}

GlyphAtlas& Font::Atlas() {
    if (!_atlas) {
        _atlas = std::make_unique<GlyphAtlas>();
    }
    return *_atlas;
}

const FontFace& Font::FaceFor(char32_t code) const {
    const auto found = std::find_if(_faces.begin(), _faces.end(), [&](const auto& face) { return face->Has(code); });
    // A character that no face has gets the first face's missing-glyph shape.
    return found == _faces.end() ? *_faces.front() : **found;
}

}  // namespace switchback
