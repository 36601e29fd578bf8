/*
 * Collects tagged text in a string held by shared pointer, so that a builder and its caller can
 * write to the same text. Both template methods end in one append to that string, and each call
 * returns the builder for the next. Results come out either as a copy of the text or as the live
 * buffer.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace switchback {

/// Writes text with the tags that text widgets understand. Calls chain.
class RichTextBuilder {
public:
    enum class Alignment { Left, Center, Right, Justified };
    enum class Unit { Pixel, FontUnit, Percentage };

    using Buffer = std::shared_ptr<std::string>;

    explicit RichTextBuilder(std::string text = {}) : _content(std::make_shared<std::string>(std::move(text))) {}
    /// Appends to a buffer that the caller goes on sharing.
    RichTextBuilder(Buffer buffer);

    template <class T>
    RichTextBuilder& Append(const T& content) {
        // Content is passed as an argument and not as the format, so braces in it are copied
        // literally.
        return AppendFormat("{}", content);
    }

    // The format is checked only at run time, and a bad one throws. Formatting finishes before the
    // append, so the buffer is then unchanged, and arguments may even view the buffer itself.
    template <class... TArguments>
    RichTextBuilder& AppendFormat(std::string_view format, const TArguments&... arguments) {
        *_content += fmt::format(fmt::runtime(format), arguments...);
        return *this;
    }

    RichTextBuilder& Bold(std::string_view content);
    RichTextBuilder& Align(std::string_view content, Alignment alignment);
    RichTextBuilder& Color(std::string_view content, switchback::Color color);
    RichTextBuilder& BeginColor(switchback::Color color);
    RichTextBuilder& EndColor();
    RichTextBuilder& MonoSpace(std::string_view content, float value, Unit unit = Unit::FontUnit);
    RichTextBuilder& BeginPosition(float value, Unit unit = Unit::Percentage);
    RichTextBuilder& EndPosition();
    RichTextBuilder& BeginVOffset(float value, Unit unit = Unit::FontUnit);
    RichTextBuilder& EndVOffset();
    RichTextBuilder& BeginSize(float value, Unit unit = Unit::Percentage);
    RichTextBuilder& EndSize();
    RichTextBuilder& Sprite(std::string_view name);
    RichTextBuilder& Sprite(std::string_view name, switchback::Color color);

    std::string ToString() const { return *_content; }
    operator std::string() const { return *_content; }
    // Hands out the buffer itself: later appends show up in it, unlike in the strings above.
    operator Buffer() const { return _content; }

private:
    // Not null once constructed. Copying a builder copies the pointer, so both copies then write
    // to one text.
    Buffer _content;
};

}  // namespace switchback
