/*
 * Checks the life of pooled copies: spawned from an original, returned with Unspawn, handed out
 * again, and dropped when destroyed. The tests share the pool singleton with the code they
 * exercise and count copies through ApplyUpdate, which visits spawned and waiting ones alike.
 * Several of them step the engine before looking, because preloading by component and some
 * destruction finish later than the call that starts them.
 */
#include "foundation/pooling/pool.h"

#include "foundation/foundation_test.h"

namespace switchback {
namespace {

class PoolTest : public FoundationTest {
protected:
    int CopyCount() {
        // Starts at -1 because the visit includes the original, which is not a copy.
        int count = -1;
        pool.ApplyUpdate(original, [&](PoolableBehaviour&) { ++count; });
        return count;
    }

    Pool& pool = Pool::Instance();
    // Stands away from the origin so that its own offset shows when copies are placed.
    Ref<PoolableBehaviour> original =
        Build(R"({"position": [1, 2, 3], "PoolableBehaviour": {}})")->Find<PoolableBehaviour>();
};

TEST_F(PoolTest, HandsOutTheCopyThatCameBackLast) {
    const auto a = pool.Spawn(original);
    const auto b = pool.Spawn(original);
    a->Unspawn();
    b->Unspawn();
    // A second return must change nothing; a copy listed twice as waiting could be handed to two
    // users.
    b->Unspawn();
    EXPECT_FALSE(b->Owner().IsActiveSelf());

    EXPECT_EQ(pool.Spawn(original), b);
    EXPECT_EQ(pool.Spawn(original), a);
    EXPECT_TRUE(a->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(a->IsUnspawned());
    EXPECT_EQ(CopyCount(), 2);
}

TEST_F(PoolTest, PlacesNewAndReusedCopiesDifferently) {
    const Ref<Transform> parent = PointAt({10, 0, 0});
    const auto copy = pool.Spawn(original, parent, true);
    // A new copy keeps the original's offset from the parent: 10 + 1 = 11.
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(11, 2, 3));

    const auto respawn = [&](auto... placing) -> Transform& {
        // Returning the copy first makes sure that the spawn reuses it instead of creating
        // another.
        copy->Unspawn();
        return pool.Spawn(original, placing...)->GetTransform();
    };
    EXPECT_EQ(respawn().Parent(), &pool.GetTransform());
    // For a reused copy, true keeps its place in the world, at 11. False takes that same 11 as an
    // offset from the parent and arrives at 21, so these lines depend on their order.
    EXPECT_EQ(respawn(parent, true).Position(), Vector3(11, 2, 3));
    EXPECT_EQ(respawn(parent, false).Position(), Vector3(21, 2, 3));
    EXPECT_FALSE(respawn(Vectors::Up, IdentityRotation).Parent());
    // A position passed explicitly is a place in the world, whatever the parent.
    EXPECT_EQ(respawn(Vectors::Up, IdentityRotation, parent, false).Position(), Vectors::Up);
}

TEST_F(PoolTest, PreloadingStopsAtTheCap) {
    pool.Preload(original, 5, true, 3);
    // The cap counts copies that exist already, so a repeated call adds none. With -1 there is no
    // cap, and 5 more make 8.
    pool.Preload(original, 5, true, 3);
    EXPECT_EQ(CopyCount(), 3);
    pool.Preload(original, 5, false, -1);
    EXPECT_EQ(CopyCount(), 8);
    EXPECT_FALSE(pool.IsPreloading());
}

TEST_F(PoolTest, APreloaderFillsThePoolAndRemovesItself) {
    const auto object = Build(R"({"PoolablePreloader": {"_items": [{"Original": "Spark", "Count": 2}]},
        "children": [{"name": "Spark", "PoolableBehaviour": {}}]})");
    // CopyCount asks about this field, so it has to point to the child that is being preloaded.
    original = object->FindInChildren<PoolableBehaviour>();
    Step();
    EXPECT_EQ(CopyCount(), 2);
    // One component is left, so the preloader has taken itself off.
    EXPECT_EQ(object->Components().size(), 1u);
}

TEST_F(PoolTest, NeverHandsOutACopyThatWasDestroyedWhileItWaited) {
    const auto gone = pool.Spawn(original);
    const auto going = pool.Spawn(original);
    gone->Unspawn();
    going->Unspawn();
    DestroyNow(gone->Owner());
    // This copy is only marked and still exists during the next spawn. Stepping afterwards shows
    // that the pool did not hand it out, as it would vanish then.
    Destroy(going->Owner());

    const auto copy = pool.Spawn(original);
    Step();
    EXPECT_TRUE(copy);
    EXPECT_EQ(CopyCount(), 1);
}

TEST_F(PoolTest, CleansUpAfterAnOriginalThatWasReturnedTwice) {
    const auto waiting = pool.Spawn(original);
    const auto spawned = pool.Spawn(original);
    waiting->Unspawn();
    original->Unspawn();
    // The original itself can be returned too, and a second return must not upset the cleanup.
    // Waiting copies go with it, spawned ones stay.
    original->Unspawn();

    pool.DestroyAllUnspawnedOriginals();
    Step(3);
    EXPECT_FALSE(original);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(spawned);
}

TEST_F(PoolTest, RefusesACopyWhoseKindItHasDropped) {
    const auto copy = pool.Spawn(original);
    pool.DestroyAllCopies(original);
    // The pool has already forgotten this kind, while the copy can still be called until the step
    // below.
    EXPECT_THROW(copy->Unspawn(), KeyNotFoundError);
    Step();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace switchback
