/*
 * Checks how a child's world pose follows its parent and when a watcher hears of a move. The
 * fixture builds a parent and a child, and the tests mostly steer the parent and read the child. A
 * local point goes through the parent's scale, then its rotation, then its position.
 */
#include "support/engine_test.h"

namespace switchback {
namespace {

class TransformTest : public EngineTest {
protected:
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child", parent)->GetTransform();
};

TEST_F(TransformTest, PosesComposeAndSurviveReparenting) {
    parent.SetLocalPose({10, 0, 0}, FromYaw(90), Vector3(2));
    child.SetLocalPosition({0, 0, 1});
    // The parent doubles (0, 0, 1) to (0, 0, 2), its yaw turns that to (2, 0, 0), and its position
    // adds 10.
    EXPECT_LT(Distance(child.Position(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_LT(Distance(MultiplyPoint(child.WorldToLocal(), Vector3(14, 0, 0)), Vector3(0, 0, 1)), 1e-4f);

    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_NEAR(child.LocalScale().x, 2, 1e-4f);
    EXPECT_NEAR(child.LocalEulerAngles().y, 90, 1e-3f);
}

TEST_F(TransformTest, NothingMakesANotANumberOrACycle) {
    parent.SetLocalScale(Vectors::Zero);
    child.SetPosition({1, 2, 3});
    EXPECT_TRUE(IsFinite(child.Position()));
    EXPECT_THROW(child.SetLocalPosition(Vector3(NAN)), ArgumentError);
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
}

TEST_F(TransformTest, AWatcherHearsOnceBetweenReads) {
    struct Counter : TransformWatcher {
        void OnTransformMoved() override { ++count; }
        int count = 0;
    } counter;
    child.AddWatcher(counter);
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(child.Position().x, 2);
    // The read above rearmed the watcher, so the count stays at 1 only because this value is
    // unchanged.
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(counter.count, 1);
    parent.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(counter.count, 2);
    child.RemoveWatcher(counter);
}

}  // namespace
}  // namespace switchback
