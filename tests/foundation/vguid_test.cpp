/*
 * Checks how identifiers are read from text and how saved records are matched with the objects
 * they belong to. Thing supplies an identifier as a source, RecordOf makes a saved record with a
 * given one, and LoadProfile pairs the two.
 */
#include "foundation/identifiers/vguid.h"

#include "engine/assets/fields.h"
#include "foundation/foundation_test.h"

namespace switchback {
namespace {

constexpr const char* First = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* Second = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

struct Thing : Object, IVGuidProvider {
    explicit Thing(const char* text) : id(text) {}
    const VGuid& GetVGuid() const override { return id; }

    UniqueVGuid id;
};

// The identifier goes in through JSON, so the record is filled the way stored data would be.
std::shared_ptr<VGuidObject> RecordOf(const std::string& text) {
    auto record = std::make_shared<VGuidObject>();
    FromJson(R"({"VGuid": {"_value": ")" + text + "\"}}", *record);
    return record;
}

using VGuidTest = FoundationTest;

TEST_F(VGuidTest, EverySpellingIsTheSameAndAnythingElseIsZero) {
    for (const char* text : {"0F8FAD5BD9CB469FA16570867728950E", " {0f8fad5b-d9cb-469f-a165-70867728950e} ",
                             "(0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
        EXPECT_EQ(VGuid(text).Guid(), VGuid(First).Guid()) << text;
    }
    // An opening brace needs a closing brace, not a parenthesis, and one letter beyond f spoils
    // the whole text. The result is all zeros, without an exception.
    for (const char* text :
         {"", "tent", "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5bd9cb469fa16570867728950g"}) {
        EXPECT_EQ(VGuid(text).Guid(), VGuid::Bytes{}) << text;
    }
}

TEST_F(VGuidTest, PairsEachSourceWithItsFirstRecordOrANewOne) {
    Thing fresh(Second);
    Thing known(First);
    // Among the saved records are one without a match, a null pointer and a second record for
    // First. None of them may reach the result.
    const std::vector saved{RecordOf(First), RecordOf("unused"), std::shared_ptr<VGuidObject>(), RecordOf(First)};
    int loadCount = 0;

    const auto kept =
        VGuid::LoadProfile(std::vector<Ref<Thing>>{fresh, known}, saved, [&](Thing&, auto) { ++loadCount; });

    // The callback runs for the newly made record too. Results follow the order of the sources, so
    // the new record comes first and the saved one, the same object as before, second.
    EXPECT_EQ(loadCount, 2);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ToJson(*kept[0]), ToJson(*RecordOf(Second)));
    EXPECT_EQ(kept[1], saved[0]);
}

}  // namespace
}  // namespace switchback
