/*
 * Converts colours to and from hue, saturation and value, and reads them from hexadecimal text.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>

namespace switchback {

Hsv ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // Greys have no hue and black would divide by zero below, so both report hue and saturation 0.
    if (chroma == 0.0f || value == 0.0f) {
        return {0.0f, 0.0f, value};
    }
    // Hue is counted in sixths of a turn: red at 0, green at 2, blue at 4. For (1, 0, 0.5) red
    // leads, giving -0.5, which wraps to 5.5.
    float sixths = 4.0f + (color.r - color.g) / chroma;
    if (value == color.r) {
        sixths = (color.g - color.b) / chroma;
    } else if (value == color.g) {
        sixths = 2.0f + (color.b - color.r) / chroma;
    }
    return {Repeat(sixths / 6.0f, 1.0f), chroma / value, value};
}

Color FromHsv(Hsv hsv, float alpha) {
    // Each channel is the same wave, shifted. At hue 0 red gets min(5, -1), clamped to 0, so full
    // value; green and blue get 1, so value times (1 - saturation).
    const auto channel = [&](float sixthsAhead) {
        const float sixths = Repeat(sixthsAhead + hsv.hue * 6.0f, 6.0f);
        return hsv.value * (1.0f - hsv.saturation * Clamp01(std::min(sixths, 4.0f - sixths)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const std::size_t digits = isShort ? 1 : 2;
    Vector4 channels(1.0f);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned level = 0;
        const char* end = text.data() + digits;
        if (std::from_chars(text.data(), end, level, 16).ptr != end) {
            return std::nullopt;
        }
        // Dividing a single digit by 15 equals doubling it: 8/15 is 0x88/255.
        channels[channel] = static_cast<float>(level) / (isShort ? 15.0f : 255.0f);
    }
    return Color(channels);
}

}  // namespace switchback
