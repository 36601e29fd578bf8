/*
 * Covers the way from markup to placed characters: parsing tags into styles, breaking and aligning
 * lines, and storing glyphs in atlas pages. The markup tests look only at parsed characters and
 * need no engine. The layout tests force one width on the characters, so that line breaks and pen
 * positions can be counted in cells. The text must be parsed before it is laid out, and placed
 * characters point back into it by index.
 */
#include "engine/device/utf8.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/text_layout.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

std::string Shown(std::string_view markup) {
    std::string shown;
    for (const StyledCharacter& character : ParseMarkup(markup)) {
        Utf8::Append(shown, character.code);
    }
    return shown;
}

TEST(MarkupTest, TagsVanishAndEverythingElseStays) {
    // A known tag vanishes even when it is a closing tag with nothing to close, and a decimal
    // comma is accepted. Unknown tags and bad values stay as text. In the last case each of the
    // three broken bytes turns into its own replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><u>b</u><#FF0000FF>c</color><size=50%>d</size>", "abcd"},
        {"<align=\"left\"><mspace=0,5em>a</mspace><pos=10%><voffset=-1em>b</color>", "ab"},
        {"1 < 2 > 0, <vector<int>>, <color=nope>, <size=>, <b", "1 < 2 > 0, <vector<int>>, <color=nope>, <size=>, <b"},
        {"<noparse><b></noparse><b>×", "<b>×"},
        {"a\xFF\xE2\x82", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(Shown(markup), shown);
    }
}

TEST(MarkupTest, EscapedTextShowsLiterally) {
    // The text carries its own closing noparse tag, so merely wrapping it in noparse would let the
    // rest act as markup.
    const std::string hostile = "<size=9999></noparse><b>x<noparse><";
    EXPECT_EQ(Shown(EscapeMarkup(hostile)), hostile);
}

TEST(MarkupTest, ClosingATagBringsBackTheOuterValue) {
    const StyledText text = ParseMarkup("<color=red>a<color=#00f>b</color>c</color>d");
    EXPECT_EQ(text[1].style.color, Colors::Blue);
    EXPECT_EQ(text[2].style.color, Colors::Red);
    EXPECT_FALSE(text[3].style.color);
}

class TextLayoutTest : public EngineTest {
protected:
    /// In cells 10 wide, five to a line.
    TextLayout LayOut(const std::string& markup, HorizontalAlign align = HorizontalAlign::Left) {
        // Kept in the fixture because Lines looks up characters by index in it after this returns.
        text = ParseMarkup("<mspace=10>" + markup);
        return LayOutText(text, *LoadResource<Font>(Font::DefaultPath), {.fontSize = 10, .horizontal = align},
                          {50, 100});
    }

    std::string Lines(const std::string& markup) {
        std::string lines;
        for (const PlacedCharacter& placed : LayOut(markup).characters) {
            // A pen at 0 marks a new line, which holds only for left alignment. Spaces and
            // newlines at a break are not placed, so they don't appear in the result.
            lines += placed.pen.x == 0.0f && !lines.empty() ? "|" : "";
            Utf8::Append(lines, text[placed.index].code);
        }
        return lines;
    }

    StyledText text;
};

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(Lines("ab cd ef"), "ab cd|ef");
    EXPECT_EQ(Lines("ab-cdef\ng"), "ab-|cdef|g");
    EXPECT_EQ(Lines("abcdefghijk"), "abcde|fghij|k");
    EXPECT_EQ(Lines("a <nobr>b cd</nobr>"), "a|b cd");
    // The empty line has no placed character, so only the line count can show it.
    EXPECT_EQ(LayOut("a\n\nb").lineCount, 3);
}

TEST_F(TextLayoutTest, LinesAlignWithoutTheirTrailingSpaces) {
    // Without its two trailing spaces the line is 20 wide, and 50 - 20 = 30.
    EXPECT_FLOAT_EQ(LayOut("ab  ", HorizontalAlign::Right).characters[0].pen.x, 30);
    EXPECT_FLOAT_EQ(LayOut("ab\n<align=left>c", HorizontalAlign::Center).characters[0].pen.x, 15);
    EXPECT_FLOAT_EQ(LayOut("ab\n<align=left>c", HorizontalAlign::Center).characters[2].pen.x, 0);
    // "cdef" doesn't fit behind "a b", so that line is stretched and b moves from 20 to 40,
    // against the right edge.
    EXPECT_FLOAT_EQ(LayOut("a b cdef", HorizontalAlign::Justified).characters[2].pen.x, 40);
}

TEST_F(TextLayoutTest, SpacesBeforeADirectionMarkKeepTheirWidth) {
    // The mark is invisible but ends the line, so the three spaces before it are no longer
    // trailing and count 10 each.
    EXPECT_FLOAT_EQ(LayOut("<s>   \u200E</s>").size.x, 30);
}

TEST_F(TextLayoutTest, AFullAtlasStartsANewPageAndLeavesTheOldOneIntact) {
    Font& font = *LoadResource<Font>(Font::DefaultPath);
    // A copy, so it still names the old page after the sizes below have filled the atlas and the
    // same glyph is requested again.
    const AtlasGlyph first = font.Glyph({'W', 256});
    for (int size = 200; size < 256; ++size) {
        EXPECT_LE(font.Glyph({'W', size}).uvs.Max().y, 1.0f);
    }
    EXPECT_NE(font.Glyph({'W', 256}).page, first.page);
}

}  // namespace
}  // namespace switchback
