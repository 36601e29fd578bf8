/*
 * Checks the containers by what a caller can observe: the order and identity of queued items, the
 * prefixes a trie answers for, the moments a register changes state, and what holders and random
 * picks contain. Each test builds its own containers, so the tests do not depend on one another.
 * Two of them turn on timing: a queue iterator goes stale when its queue changes, and a random
 * sequence does no work until it is read.
 */
#include "foundation/containers/list_extender.h"
#include "foundation/containers/nullable.h"
#include "foundation/containers/path_trie.h"
#include "foundation/containers/priority_queue.h"
#include "foundation/containers/register.h"
#include "foundation/containers/tuple.h"
#include "foundation/foundation_test.h"
#include "foundation/numbers/min_max.h"

namespace switchback {
namespace {

struct Entry : IPriorityQueueItemStruct<Entry> {
    Entry(int rank, char letter) : priority(rank), name(letter) {}
    int Priority() const { return priority; }
    bool operator==(const Entry&) const = default;

    int priority;
    char name;
};

struct Profile : IPriorityQueueItemClass<Profile> {
    int Priority() const override { return 1; }
};

using ContainersTest = FoundationTest;

TEST_F(ContainersTest, AQueueKeepsEqualValuesInTheOrderOfAdding) {
    PriorityQueue<Entry> queue;
    EXPECT_THROW(queue.Last(), ArgumentOutOfRangeError);
    // Ranks 5, 1, 5, 3 come out as 1, 3, 5, 5, with 'c' before 'd' because it was added first.
    for (const Entry entry : {Entry(5, 'c'), Entry(1, 'a'), Entry(5, 'd'), Entry(3, 'b')}) {
        queue.Add(entry);
    }
    std::string order;
    for (const Entry& entry : queue) {
        order += entry.name;
    }
    EXPECT_EQ(order, "abcd");
    // Contains is satisfied by an equal priority, here 3, whereas Remove wants an equal entry, and
    // 'z' is not 'b'.
    EXPECT_TRUE(queue.Contains({3, 'z'}));
    EXPECT_FALSE(queue.Remove({3, 'z'}));

    auto walk = queue.begin();
    queue.RemoveAt(0);
    EXPECT_THROW(++walk, InvalidOperationError);
}

TEST_F(ContainersTest, AQueueTellsReferenceItemsOfOnePriorityApart) {
    Profile older;
    Profile newer;
    Profile copy = older;
    PriorityQueue<Profile*> queue;
    queue.Add(&newer);
    queue.Add(&older);

    // Both items have priority 1. The one added first comes last, so order of adding does not
    // settle ties here as it does for Entry.
    EXPECT_EQ(queue.Last(), &newer);
    EXPECT_TRUE(queue.Contains(&older));
    EXPECT_FALSE(queue.Contains(&copy));
}

TEST_F(ContainersTest, ATrieMatchesWholeSegmentsAndPrunesWhatIsRemoved) {
    EXPECT_EQ(PathTrie::SegmentHash("ab"), 203492385);
    PathTrie trie;
    for (const char* path : {"a", "a/bc/d", "a/bc/d", "x//y/"}) {
        trie.Insert(path);
    }
    for (const char* path : {"", "a/", "a/bc", "a/bc/d", "x//y"}) {
        EXPECT_TRUE(trie.StartsWith(path)) << path;
    }
    // "bc" does not start a path, "a/b" cuts a segment short, and "x/y" lacks the empty segment of
    // "x//y".
    for (const char* path : {"bc", "a/b", "x/y"}) {
        EXPECT_FALSE(trie.StartsWith(path)) << path;
    }

    // "a/bc" exists only as the way to "a/bc/d", so removing it changes nothing. Removing "a/bc/d"
    // once undoes both inserts and takes the "bc" branch along, while "a" stays as a path of its
    // own.
    trie.Remove("a/bc");
    EXPECT_TRUE(trie.StartsWith("a/bc"));
    trie.Remove("a/bc/d");
    EXPECT_FALSE(trie.StartsWith("a/bc"));
    EXPECT_TRUE(trie.StartsWith("a"));
    trie.Clear();
    EXPECT_FALSE(trie.StartsWith("x"));
}

TEST_F(ContainersTest, ARegisterReportsOnlyItsFirstClaimAndLastRelease) {
    Register claims;
    EXPECT_TRUE(claims.Set(true, 1));
    EXPECT_FALSE(claims.Set(true, 2));
    EXPECT_FALSE(claims.Set(false, 1));
    EXPECT_TRUE(claims.Set(false, 2));
}

TEST_F(ContainersTest, HoldersKeepAValueThatIsSwitchedOff) {
    NullableValue<float> yaw;
    FromJson(R"({"HasValue": false, "Value": 3})", yaw);
    EXPECT_EQ(yaw.ToOptional(), std::nullopt);

    const auto object = SceneObject::Create("Gone");
    DestroyNow(object);
    // A destroyed object still counts as a value here; a null reference does not.
    EXPECT_TRUE(NullableObject<Ref<SceneObject>>(object).HasValue());
    EXPECT_FALSE(NullableObject<Ref<SceneObject>>(nullptr).HasValue());

    const Tuple<int, char> leading = Tuple<>::Create(1, 'b', 2.5);
    EXPECT_EQ(leading.Item2, 'b');
}

TEST_F(ContainersTest, ARandomSequenceShufflesOnlyWhenWalked) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    const auto evens = ListExtender::GetRandom(list, 4, [](int n) { return n % 2 == 0; });
    EXPECT_TRUE(std::ranges::is_sorted(list));

    std::vector<int> drawn;
    // Copying walks the sequence, and that walk shuffles the source list itself.
    std::ranges::copy(evens, std::back_inserter(drawn));
    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_THAT(drawn,
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Truly([](int n) { return n % 2 == 0; }))));

    // Appends to the 4 numbers already drawn. The list has 20 to give, so asking for 50 ends at
    // 24.
    ListExtender::GetRandom(list, drawn, 50);
    EXPECT_EQ(drawn.size(), 24u);
    EXPECT_THROW(ListExtender::GetRandom(std::vector<int>()), ArgumentOutOfRangeError);
}

TEST_F(ContainersTest, RangesIncludeBothEndsAndCrossedOnesAreConstant) {
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(MinMaxInt(3, 5).GetRandom());
    }
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
    EXPECT_EQ(MinMaxFloat(5, 3).GetRandom(), 5.0f);
    EXPECT_EQ(MinMaxFloat(-1).Max(), -1.0f);
}

}  // namespace
}  // namespace switchback
