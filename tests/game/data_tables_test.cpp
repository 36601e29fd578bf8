/*
 * Checks the containers that are keyed by data assets: the registry that finds an asset by its id,
 * tables of rows, sets, tables of counts and plain lists of pairs. Tables are filled through their
 * methods or from JSON, whose ids may be unknown or repeated and whose counts may be negative.
 * Reading the JSON does not yet report repeated assets or drop lost ones; that happens when the
 * table is first used, so the order of the checks matters.
 */
#include "game/data/data_count_table.h"
#include "game/data/data_table.h"
#include "game/data/game_resources.h"
#include "game/data/hiker_data.h"
#include "support/game_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Note : IDataTableRow<HikerData> {
    void Fields(FieldVisitor& field) { field("Hiker", hiker); }
    // The table's key for this row. An id that finds no asset gives null here, which makes the row
    // a lost one.
    Ref<HikerData> Data() const override { return hiker.Data(); }

    DataIdReference<HikerData> hiker;
};

class DataTablesTest : public GameTest {
protected:
    DataTablesTest() {
        for (auto [hiker, name] : {std::pair(&ann, "Ann"), std::pair(&bob, "Bob")}) {
            hiker->SetName(name);
            // Saved references reach these two by ids that end in the name, such as HIKER.Ann.
            GameResources::Instance().RegisterData(*hiker);
        }
    }

    HikerData ann;
    HikerData bob;
};

TEST_F(DataTablesTest, TheRegistryComplainsOnlyOfUnknownIdsAndOnlyOncePerReference) {
    EXPECT_EQ(HikerData::GetDataByName("Ann"), &ann);
    // An id of another type of data and an empty id both find nothing, and neither is worth a log
    // line.
    EXPECT_FALSE(GameResources::Instance().GetData<GameLevelData>("HIKER.Ann"));
    EXPECT_FALSE(GameResources::Instance().GetData<HikerData>(""));
    EXPECT_THROW(GameResources::Instance().RegisterData(ann), ArgumentError);

    // The same reference is asked twice, because the complaint is made once for each reference.
    const DataIdReference<HikerData> gone(std::string("HIKER.Gone"));
    EXPECT_FALSE(gone.Data());
    EXPECT_FALSE(gone.Data());
    // This is the whole log, so it also shows that the lookups above it stayed silent.
    EXPECT_THAT(LogLines(), ElementsAre("GameResources ► <color=orange>Data 'HIKER.Gone' not found.</color>"));
}

TEST_F(DataTablesTest, RowsOfLostDataAreDroppedAtFirstUse) {
    DataTable<HikerData, Note> table;
    FromJson(R"({"_rows": [{"Hiker": {"_dataId": "HIKER.Bob"}}, {"Hiker": {"_dataId": "HIKER.Gone"}},
                           {"Hiker": {"_dataId": "HIKER.Ann"}}]})",
             table);
    // Access by index leaves the lost row in place. Counting is the first use that drops it, after
    // which Ann moves from index 2 to index 1.
    EXPECT_EQ(table[1]->hiker.Id(), "HIKER.Gone");

    EXPECT_EQ(table.Count(), 2);
    EXPECT_TRUE(HasLogged("DataTable ► <color=orange>Remove row invalid data id '"));
    EXPECT_EQ(table.Keys()[1], &ann);
    // Bob's row is in the table already, so it is refused without an exception.
    EXPECT_FALSE(table.TryAdd(table[0]));
    EXPECT_TRUE(table.Remove(Ref(bob)));
    EXPECT_THROW(table[Ref(bob)], KeyNotFoundError);
    EXPECT_EQ(ToJson(table), R"({"_rows":[{"Hiker":{"_dataId":"HIKER.Ann"}}]})");
}

TEST_F(DataTablesTest, TwoRowsOfOneAssetAreAnErrorEveryTimeButASetPutsUpWithThem) {
    DataCountTable<HikerData> counts;
    FromJson(R"({"_slots": [{"_data": {"_dataId": "HIKER.Ann"}, "_count": 1},
                            {"_data": {"_dataId": "HIKER.Ann"}, "_count": 2}]})",
             counts);
    EXPECT_THROW(counts.Count(), ArgumentError);
    // Asking for Bob fails too, although the repeated asset is Ann: the table as a whole is
    // unusable, and stays so after the first exception.
    EXPECT_THROW(counts.GetDataCount(bob), ArgumentError);

    DataTable<HikerData> set;
    FromJson(R"({"_list": [{"_dataId": "HIKER.Ann"}, {"_dataId": "HIKER.Ann"}]})", set);
    // The set keeps both entries of Ann. Adding a third is refused, and removing takes away one,
    // which leaves a count of 1.
    EXPECT_FALSE(set.Add(ann));
    EXPECT_TRUE(set.Remove(ann));
    EXPECT_EQ(set.Count(), 1);
}

TEST_F(DataTablesTest, CountsStayBetweenZeroAndTheLargestInt) {
    constexpr int Most = std::numeric_limits<int>::max();
    DataCountTable<HikerData> table;
    // `Add` and `Remove` return how much really changed, not how much was asked for. With 4 in the
    // row, adding the largest int fits only that number less 4.
    EXPECT_EQ(table.Add(ann, -3), 0);
    EXPECT_EQ(table.Add(ann, 4), 4);
    EXPECT_EQ(table.Add(ann, Most), Most - 4);
    EXPECT_EQ(table.Add(ann, 1), 0);
    EXPECT_EQ(table.Add(bob, 7), 7);
    // Ann's row is full and Bob has 7, so a plain sum would overflow; the total stops at the
    // largest int.
    EXPECT_EQ(table.TotalDataCount(), Most);

    EXPECT_EQ(table.Remove(ann, Most), Most);
    EXPECT_EQ(table.Remove(ann, 1), 0);
    EXPECT_EQ(table.Remove(bob, 2), 2);
    EXPECT_EQ(table.TotalDataCount(), 5);
    // Ann's row went away when its count was used up, so only Bob's remaining 5 are saved.
    EXPECT_EQ(ToJson(table), R"({"_slots":[{"_data":{"_dataId":"HIKER.Bob"},"_count":5}]})");
    EXPECT_THROW(table.GetDataCount(nullptr), ArgumentError);
}

// A row of 0 mints nothing and stays; a negative one can only be damage.
TEST_F(DataTablesTest, SavedRowsOfNothingStayAndNegativeOnesAreDroppedWithAWarningAsTheyAreRead) {
    // Writes a row for Ann, a row of 3 for Bob and, if asked, a second row for Ann.
    const auto load = [](DataCountTable<HikerData>& table, int annCount, std::optional<int> secondAnn) {
        std::string rows = fmt::format(R"({{"_data": {{"_dataId": "HIKER.Ann"}}, "_count": {}}},
                                         {{"_data": {{"_dataId": "HIKER.Bob"}}, "_count": 3}})",
                                       annCount);
        if (secondAnn) {
            rows += fmt::format(R"(, {{"_data": {{"_dataId": "HIKER.Ann"}}, "_count": {}}})", *secondAnn);
        }
        FromJson(R"({"_slots": [)" + rows + "]}", table);
    };
    const struct {
        int saved;
        bool stays;
    } cases[] = {{0, true}, {-1, false}, {-500, false}, {std::numeric_limits<int>::min(), false}};

    for (const auto& [saved, stays] : cases) {
        // The log grows over all the cases, so each looks just at the lines added since here.
        const std::size_t linesBefore = LogLines().size();
        DataCountTable<HikerData> table;
        load(table, saved, std::nullopt);
        EXPECT_EQ(table.Count(), stays ? 2 : 1) << saved;
        EXPECT_EQ(table.TotalDataCount(), 3) << saved;
        EXPECT_EQ(table.GetDataCount(ann), 0) << saved;
        // Nothing can be taken from a row of 0, and the attempt must not remove the row either, as
        // the count after it shows.
        EXPECT_EQ(table.Remove(ann, 2), 0) << saved;
        EXPECT_EQ(table.Count(), stays ? 2 : 1) << saved;
        EXPECT_EQ(ToJson(table), stays ? R"({"_slots":[{"_data":{"_dataId":"HIKER.Ann"},"_count":0},)"
                                         R"({"_data":{"_dataId":"HIKER.Bob"},"_count":3}]})"
                                       : R"({"_slots":[{"_data":{"_dataId":"HIKER.Bob"},"_count":3}]})")
            << saved;
        if (stays) {
            EXPECT_THAT(std::span(LogLines()).subspan(linesBefore), IsEmpty());
        } else {
            EXPECT_THAT(std::span(LogLines()).subspan(linesBefore),
                        ElementsAre(fmt::format("DataCountTable ► Remove row of data id 'HIKER.Ann' of type "
                                                "'HikerData' with a count of {}",
                                                saved)));
        }
        // Ann can be added again whether her row stayed at 0 or was dropped: 2 for her and 3 for
        // Bob make 5.
        EXPECT_EQ(table.Add(ann, 2), 2) << saved;
        EXPECT_EQ(table.GetDataCount(ann), 2) << saved;
        EXPECT_EQ(table.TotalDataCount(), 5) << saved;
        table.Clear();
        EXPECT_EQ(table.Count(), 0) << saved;

        // Two rows of one asset are the error of two rows whatever they hold, also when both are damaged.
        for (const int second : {2, saved}) {
            DataCountTable<HikerData> twice;
            load(twice, saved, second);
            EXPECT_THROW(twice.Count(), ArgumentError) << saved << ", " << second;
        }
    }
}

TEST_F(DataTablesTest, AnEnumerationEndsAtAChangeAndLeavesTheTableUsable) {
    DataCountTable<HikerData> table;
    table.Add(ann, std::numeric_limits<int>::max());
    // Wraps the action in a loop over the table, as a callable that the matchers can run. The
    // action is called for each row that the loop reaches.
    const auto during = [&](auto action) {
        return [&table, action] {
            for ([[maybe_unused]] const IDataCount<HikerData>& row : table) {
                action();
            }
        };
    };
    const auto fails = [](const char* message) { return testing::ThrowsMessage<InvalidOperationError>(message); };

    // The exception leaves the loop early. The next line can start a new one only if the table no
    // longer counts the first as running.
    EXPECT_THAT(during([&] { table.GetEnumerator(); }), fails("Enumerator is already running."));
    EXPECT_THAT(during([&] { table.Add(bob, 1); }), fails("DataTable changed during enumeration."));
    // Adding 0 is no change, so the loop runs to its end.
    EXPECT_NO_THROW(during([&] { table.Add(bob, 0); })());
    // Nothing fits into a full row, so nothing changes.
    EXPECT_NO_THROW(during([&] { table.Add(ann, 1); })());
}

TEST_F(DataTablesTest, InAListOfPairsTheFirstEntryOfAnAssetCounts) {
    DataCounts::List<HikerData> list{{ann, 1}, {ann, 10}};
    // The first entry of Ann grows from 1 to 5 and the second keeps its 10. Bob has no entry yet
    // and gets one, with a negative count as it is.
    DataCounts::AddTo(list, DataCounts::List<HikerData>{{ann, 4}, {bob, -2}});
    EXPECT_EQ(DataCounts::GetCountFrom(list, ann), 5);
    EXPECT_EQ(DataCounts::GetCountFrom(list, bob), -2);

    DataCounts::RemoveFrom(list, ann, 2);
    // Takes the 3 that are left in the first entry and the entry with them, so the second one,
    // with 10, now counts.
    EXPECT_EQ(DataCounts::RemoveAllFrom(list, ann), 3);
    EXPECT_EQ(DataCounts::GetCountFrom(list, ann), 10);
}

}  // namespace
}  // namespace switchback
