/*
 * Splits identifiers into words or lines and recases them, working on whole code points rather
 * than bytes. `Separate` inserts the separators, `Title` builds on it, and the snake and label
 * forms are made from the title. Splitting has to come before lowering, because it finds the words
 * by their capitals. Cutting to a length comes last and so applies to the finished text.
 */
#include "foundation/text/string_extender.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/device/device.h"

namespace switchback::StringExtender {
namespace {

using icu::UnicodeString;

// Goes by the exact Unicode category, so a letter of a script without case is a letter to
// `IsLetter` but neither lower nor upper.
bool IsLower(UChar32 character) {
    return u_charType(character) == U_LOWERCASE_LETTER;
}
bool IsUpper(UChar32 character) {
    return u_charType(character) == U_UPPERCASE_LETTER;
}
bool IsLetter(UChar32 character) {
    return u_isalpha(character) != 0;
}
bool IsDigit(UChar32 character) {
    return u_isdigit(character) != 0;
}

UChar32 Recase(UChar32 character, std::string (Locale::*rule)(std::string_view) const) {
    std::string utf8;
    UnicodeString(character).toUTF8String(utf8);
    // The locale works on strings, hence the round trip. If a character's other case takes several
    // characters, the first alone is kept, so that the text keeps its count of code points.
    return UnicodeString::fromUTF8((CurrentDevice().locale.*rule)(utf8)).char32At(0);
}

UChar32 Upper(UChar32 character) {
    return Recase(character, &Locale::ToUpper);
}
UChar32 Lower(UChar32 character) {
    return Recase(character, &Locale::ToLower);
}

/// A text as code points. Reading outside it gives 0, which is in no class of characters.
class Characters {
public:
    Characters() = default;
    explicit Characters(std::string_view utf8) {
        const auto text = UnicodeString::fromUTF8(utf8);
        // Steps by code point, so a surrogate pair becomes one element instead of two halves.
        for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
            Append(text.char32At(i));
        }
    }

    int Count() const { return static_cast<int>(_points.size()); }
    UChar32 operator[](int index) const { return index >= 0 && index < Count() ? _points[index] : 0; }

    void Append(UChar32 character) { _points.push_back(character); }
    void Set(int index, UChar32 character) { _points.at(index) = character; }

    Characters& Map(UChar32 (*change)(UChar32)) {
        std::ranges::transform(_points, _points.begin(), change);
        return *this;
    }

    std::string ToUtf8(int maxLength = -1) const {
        auto text = UnicodeString::fromUTF32(_points.data(), Count());
        if (maxLength >= 0 && maxLength < text.length()) {
            // Moves back when the cut would split a surrogate pair: an emoji takes two units, so
            // with a limit of 1 it is dropped whole.
            text.truncate(text.getChar32Start(maxLength));
        }
        std::string utf8;
        return text.toUTF8String(utf8);
    }

private:
    std::vector<UChar32> _points;
};

// "level2Boss" breaks before the "2" and before the "B". The reads before the start are harmless,
// since they give 0.
bool StartsWord(const Characters& text, int index) {
    const UChar32 before = text[index - 1];
    const UChar32 here = text[index];
    const bool followsCapitals = IsUpper(text[index - 2]) && IsUpper(before);
    return (IsLower(before) && IsUpper(here)) || (followsCapitals && IsLower(here)) ||
           (IsLetter(before) && IsDigit(here)) || (IsDigit(before) && IsLetter(here));
}

// Looks at ASCII letters alone and, unlike `StartsWord`, doesn't break at digits.
bool StartsLine(const Characters& text, int index) {
    return text[index - 1] >= 'a' && text[index - 1] <= 'z' && text[index] >= 'A' && text[index] <= 'Z';
}

/// Puts `separator` in place of every underscore and in front of every character at which `startsPiece` holds.
Characters Separate(std::string_view utf8, char separator, bool (*startsPiece)(const Characters&, int)) {
    const Characters text(utf8);
    Characters separated;
    for (int i = 0; i < text.Count(); ++i) {
        if (startsPiece(text, i)) {
            separated.Append(separator);
        }
        // An underscore is neither letter nor digit, so "max_Speed" gets one separator and not
        // two.
        separated.Append(text[i] == '_' ? separator : text[i]);
    }
    return separated;
}

Characters Title(std::string_view text) {
    Characters title = Separate(text, ' ', StartsWord);
    for (int i = 1; i < title.Count(); ++i) {
        if (u_isUWhiteSpace(title[i - 1]) && IsLetter(title[i])) {
            // Turns a tab or other white space before a letter into a plain space, the one
            // character that `SpaceToUnderscore` replaces.
            title.Set(i - 1, ' ');
            title.Set(i, Upper(title[i]));
        }
    }
    return title;
}

UChar32 SpaceToUnderscore(UChar32 character) {
    return character == ' ' ? '_' : character;
}

}  // namespace

std::string ToName(std::string_view text) {
    // Doesn't split words: "myField" gives "MYFIELD".
    return Characters(text).Map(SpaceToUnderscore).Map(Upper).ToUtf8();
}

std::string ToTitle(std::string_view text, int maxLength) {
    return Title(text).ToUtf8(maxLength);
}

std::string ToSnake(std::string_view text, int maxLength) {
    return Title(text).Map(Lower).Map(SpaceToUnderscore).ToUtf8(maxLength);
}

std::string ToLabel(std::string_view text, int maxLength) {
    Characters label = Title(text);
    for (int i = 0; i < label.Count(); ++i) {
        // A capital followed by another capital is left alone, which preserves abbreviations:
        // "playHUD" becomes "play HUD" and finally "Play HUD".
        if (IsUpper(label[i]) && IsLower(label[i + 1])) {
            label.Set(i, Lower(label[i]));
        }
    }
    // The loop may have lowered the first letter too, so it is raised only now.
    if (IsLower(label[0])) {
        label.Set(0, Upper(label[0]));
    }
    return label.ToUtf8(maxLength);
}

std::string ToLines(std::string_view text, int maxLength) {
    return Separate(text, '\n', StartsLine).ToUtf8(maxLength);
}

}  // namespace switchback::StringExtender
