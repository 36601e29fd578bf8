/*
 * Builds each tag as text and appends it to the shared buffer through `AppendFormat`. Methods that
 * take content write a complete pair of tags, while each Begin method leaves its tag open until
 * the caller calls the matching End. Nothing records which tags are open, so pairing and nesting
 * are up to the caller. Content goes in as it stands and may carry tags of its own.
 */
#include "foundation/text/rich_text_builder.h"

#include "engine/scene/errors.h"
#include "foundation/geometry/color_extender.h"
#include "foundation/numbers/number_format.h"

namespace switchback {
namespace {

const char* GetUnit(RichTextBuilder::Unit unit) {
    switch (unit) {
        case RichTextBuilder::Unit::Pixel:
            return "";
        case RichTextBuilder::Unit::FontUnit:
            return "em";
        case RichTextBuilder::Unit::Percentage:
            return "%";
    }
    // Reached only by a value cast from outside the enum. With no default case above, a compiler
    // can warn when a new unit is not handled.
    throw ArgumentOutOfRangeError(fmt::format("unit: {} is not a unit.", static_cast<int>(unit)));
}

// The unit follows the number without a space: 50 gives "50%" as a percentage, "50em" as a font
// unit and plain "50" in pixels.
std::string Measure(float value, RichTextBuilder::Unit unit) {
    return NumberFormat::Device().Shortest(value) + GetUnit(unit);
}

const char* NameOf(RichTextBuilder::Alignment alignment) {
    // Indexed by the enum's value, so the order must be that of `Alignment`. `at` throws for a
    // value beyond the table.
    constexpr std::array Names{"left", "center", "right", "justified"};
    return Names.at(static_cast<std::size_t>(alignment));
}

}  // namespace

RichTextBuilder::RichTextBuilder(Buffer buffer) : _content(std::move(buffer)) {
    // Tests the member because `buffer` has been moved from and is null by now. The other methods
    // dereference `_content` without a check and rely on this one.
    if (!_content) {
        throw ArgumentError("buffer: there is none to write to.");
    }
}

RichTextBuilder& RichTextBuilder::Bold(std::string_view content) {
    return AppendFormat("<b>{}</b>", content);
}

RichTextBuilder& RichTextBuilder::Align(std::string_view content, Alignment alignment) {
    return AppendFormat("<align=\"{}\">{}</align>", NameOf(alignment), content);
}

RichTextBuilder& RichTextBuilder::Color(std::string_view content, switchback::Color color) {
    // Same output as calling the three in turn, so a change to the colour tags has to be made only
    // in `BeginColor` and `EndColor`.
    return BeginColor(color).Append(content).EndColor();
}

RichTextBuilder& RichTextBuilder::BeginColor(switchback::Color color) {
    return AppendFormat("<{}>", ColorExtender::ToHex(color));
}

RichTextBuilder& RichTextBuilder::EndColor() {
    return Append("</color>");
}

RichTextBuilder& RichTextBuilder::MonoSpace(std::string_view content, float value, Unit unit) {
    return AppendFormat("<mspace={}>{}</mspace>", Measure(value, unit), content);
}

RichTextBuilder& RichTextBuilder::BeginPosition(float value, Unit unit) {
    return AppendFormat("<pos={}>", Measure(value, unit));
}

RichTextBuilder& RichTextBuilder::EndPosition() {
    return Append("</pos>");
}

RichTextBuilder& RichTextBuilder::BeginVOffset(float value, Unit unit) {
    return AppendFormat("<voffset={}>", Measure(value, unit));
}

RichTextBuilder& RichTextBuilder::EndVOffset() {
    return Append("</voffset>");
}

RichTextBuilder& RichTextBuilder::BeginSize(float value, Unit unit) {
    return AppendFormat("<size={}>", Measure(value, unit));
}

RichTextBuilder& RichTextBuilder::EndSize() {
    return Append("</size>");
}

RichTextBuilder& RichTextBuilder::Sprite(std::string_view name) {
    return AppendFormat("<sprite name=\"{}\">", name);
}

RichTextBuilder& RichTextBuilder::Sprite(std::string_view name, switchback::Color color) {
    // Here the `#` is part of the format, whereas `BeginColor` takes what `ToHex` returns by
    // default.
    return AppendFormat("<sprite name=\"{}\" color=#{}>", name, ColorExtender::ToHex(color, false));
}

}  // namespace switchback
