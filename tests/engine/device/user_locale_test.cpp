/*
 * Checks the separators and letter case of named locales, including a name that is none.
 */
#include "engine/device/user_locale.h"

#include <gtest/gtest.h>

namespace switchback {

TEST(LocaleTest, KnowsEachLanguagesSeparators) {
    EXPECT_EQ(Locale::Named("de-DE").decimalSeparator, ",");
    EXPECT_EQ(Locale::Named("de-DE").groupSeparator, ".");
    EXPECT_EQ(Locale::Named("not a name").decimalSeparator, ".");
}

TEST(LocaleTest, RecasesByTheLanguagesRules) {
    // The last byte is not valid UTF-8 and must pass through unchanged.
    EXPECT_EQ(Locale::Named("en-US").ToUpper("été ici \xFF"), "ÉTÉ ICI \xFF");
    // Turkish pairs i with İ and ı with I.
    EXPECT_EQ(Locale::Named("tr-TR").ToUpper("iı"), "İI");
    EXPECT_EQ(Locale::Named("tr-TR").ToLower("İI"), "iı");
}

}  // namespace switchback
