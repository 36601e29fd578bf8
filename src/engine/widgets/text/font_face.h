#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace switchback {

/// One way of turning a character into pixels.
struct GlyphShape {
    char32_t code = 0;
    int pixelSize = 0;  ///< Height of the em square.
    int outline = 0;    ///< How far the shape is grown on every side, in quarters of a pixel.
    bool bold = false;

    auto operator<=>(const GlyphShape&) const = default;
};

struct GlyphBitmap {
    int left = 0;    ///< Pixels from the pen to the first column.
    int bottom = 0;  ///< Pixels from the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  ///< Rows from the bottom up.
};

/// One font file. Its measures are in ems and unhinted, so a text breaks at the same places on every screen.
class FontFace {
public:
    /// How much wider a bold character is than a regular one, in ems.
    static constexpr float BoldGrowth = 0.035f;

    /// Null when the file is missing or holds no scalable font.
    static std::unique_ptr<FontFace> Open(const std::string& file);
    ~FontFace();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float CapitalHeight() const;
    float LineHeight() const;

    GlyphBitmap Rasterize(const GlyphShape& shape) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

}  // namespace switchback
