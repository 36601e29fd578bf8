/*
 * Converts colours to and from hue, saturation and value, and to hex text. The one-letter
 * functions split a colour with `ToHSV`, swap one channel and rebuild it with `FromHSV`, handing
 * the old alpha along.
 */
#include "foundation/geometry/color_extender.h"

#include <fmt/format.h>

namespace switchback::ColorExtender {
namespace {

std::uint32_t ToByteScale(float channel) {
    // The signed 64-bit step gives a negative channel a defined result: -1 becomes -255 and wraps
    // to FFFFFF01. 0.5 is 127.5, cut to 7F.
    return static_cast<std::uint32_t>(SaturateToInt<std::int64_t>(channel * 255.0f));
}

}  // namespace

Color H(Color color, float h) {
    const Hsva old = ToHSV(color);
    return FromHSV(h, old.s, old.v, old.a);
}

Color S(Color color, float s) {
    const Hsva old = ToHSV(color);
    return FromHSV(old.h, s, old.v, old.a);
}

Color V(Color color, float v) {
    const Hsva old = ToHSV(color);
    return FromHSV(old.h, old.s, v, old.a);
}

Hsva ToHSV(Color color) {
    const Hsv hsv = ToHsv(color);
    return {hsv.hue, hsv.saturation, hsv.value, color.a};
}

Color FromHSV(float h, float s, float v, float a) {
    return FromHsv({h, s, v}, a);
}

std::string ToHex(Color color, bool includeHash) {
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}", includeHash ? "#" : "", ToByteScale(color.r), ToByteScale(color.g),
                       ToByteScale(color.b), ToByteScale(color.a));
}

}  // namespace switchback::ColorExtender
