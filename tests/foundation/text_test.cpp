/*
 * Pins down the exact output of the text helpers: splitting identifiers, rich text tags,
 * hexadecimal colours, version order, JSON layout and mail links. The helpers are called directly
 * with literal input, and the odd cases in the tables are part of the contract. Only the
 * identifier and rich text tests run on the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/errors.h"
#include "foundation/geometry/color_extender.h"
#include "foundation/text/json_utils.h"
#include "foundation/text/rich_text_builder.h"
#include "foundation/text/string_extender.h"
#include "foundation/text/url_utils.h"
#include "foundation/text/version_utils.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, SplitsIdentifiersIntoWords) {
    struct Case {
        const char *identifier, *title, *snake, *label;
    };
    // A word ends where small letters meet a capital or a digit, and a run of capitals stays whole
    // up to its last one. HTMLParser therefore gives HTMLP and arser. Accented letters behave like
    // plain ones, and a tab separates words as an underscore does.
    for (const Case& each :
         {Case{"myFieldName", "my Field Name", "my_field_name", "My field name"},
          Case{"player_speed", "player Speed", "player_speed", "Player speed"},
          Case{"level2boss", "level 2 Boss", "level_2_boss", "Level 2 boss"},
          Case{"HTMLParser", "HTMLP Arser", "htmlp_arser", "HTMLP arser"},
          Case{"caféÉclair\tétoile", "café Éclair Étoile", "café_éclair_étoile", "Café éclair étoile"},
          Case{"", "", "", ""}}) {
        EXPECT_EQ(StringExtender::ToTitle(each.identifier), each.title);
        EXPECT_EQ(StringExtender::ToSnake(each.identifier), each.snake);
        EXPECT_EQ(StringExtender::ToLabel(each.identifier), each.label);
    }
    // The limit counts characters of the result, including the space, and not bytes: "été C" has 5
    // characters but takes 7 bytes in UTF-8.
    EXPECT_EQ(StringExtender::ToTitle("étéChaud", 5), "été C");
    EXPECT_EQ(StringExtender::ToLines("maxSpeed_value"), "max\nSpeed\nvalue");
    EXPECT_EQ(StringExtender::ToName("Game Over"), "GAME_OVER");
}

TEST_F(TextTest, RichTextChainsIntoASharedBuffer) {
    const auto buffer = std::make_shared<std::string>("1");
    // The builder appends, so the "1" already in the buffer stays in front. BeginSize leaves its
    // tag open.
    RichTextBuilder(buffer)
        .Color("{x}", Colors::Red)
        .BeginSize(50.0f)
        .MonoSpace("y", 0.6f)
        .Sprite("coin", Colors::Gray);
    EXPECT_EQ(*buffer,
              R"(1<#FF0000FF>{x}</color><size=50%><mspace=0.6em>y</mspace><sprite name="coin" color=#7F7F7FFF>)");
}

TEST(ColorTextTest, ChannelsAreNeitherRoundedNorClamped) {
    // 0.5 times 255 is 127.5, which is cut to 127, or 7F.
    EXPECT_EQ(ColorExtender::ToHex({1.0f, 0.0f, 0.5f, 1.0f}), "#FF007FFF");
    // 2.0 gives 510, or 1FE, and -0.5 gives -127, written as the 32-bit FFFFFF81. Such channels
    // take more than two digits.
    EXPECT_EQ(ColorExtender::ToHex({2.0f, -0.5f, 0.0f, 0.0f}, false), "1FEFFFFFF810000");
}

TEST(VersionTest, ComparesPartByPart) {
    // Missing parts count as 0, and so does an empty version. Parts are compared as numbers, so 10
    // is above 9, and -1 is below a missing part. "2.x" passes because 2 against 1 settles the
    // order before the x is read.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"1.2", "1.2.0", 0},  {"1.10", "1.9", 1}, {"", "0", 0},     {"", "0.0.1", -1},
        {" +1 .2", "1.2", 0}, {"1.-1", "1", -1},  {"2.x", "1.0", 1}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(VersionUtils::Compare(a, b), order) << a << " and " << b;
    }
    for (const char* broken : {"1.x", "1..2", "1.", "1.2b", "1.+-2"}) {
        EXPECT_THROW(VersionUtils::Compare(broken, "1.0"), FormatError) << broken;
    }
    // One more than the largest 32-bit signed integer is an overflow, not a format error.
    EXPECT_THROW(VersionUtils::Compare("2147483648", "1"), OverflowError);
}

TEST(JsonFormatTest, IndentsStructureAndLeavesStringsAlone) {
    EXPECT_EQ(JsonUtils::Format(R"({"a, {b}: \"c\\" :[1,[]], "d":{}})"), R"({
   "a, {b}: \"c\\": [
      1,
      []
   ],
   "d": {}
})");
    EXPECT_THROW(JsonUtils::Format("[1]]"), ArgumentError);
}

TEST(MailLinkTest, EscapesOnlyWhatIsPresent) {
    // Without an address there is no link, even when a subject and a body are given.
    EXPECT_EQ(URLUtils::GetMailTo("", "a", "b"), "");
    EXPECT_EQ(URLUtils::GetMailTo("me@example.com", "", ""), "mailto:me@example.com");
    EXPECT_EQ(URLUtils::GetMailTo("m", "", "é"), "mailto:m?body=%C3%A9");
    EXPECT_EQ(URLUtils::GetMailTo("m", "a b", "1+1&"), "mailto:m?subject=a%20b&body=1%2B1%26");
}

}  // namespace
}  // namespace switchback
