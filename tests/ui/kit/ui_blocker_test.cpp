/*
 * Puts a blocker over a button and checks how the blocker's task ends, either by a tap or by
 * cancellation.
 */
#include "ui/kit/ui_blocker.h"

#include "engine/widgets/controls/button.h"
#include "support/screen_test.h"

namespace switchback {
namespace {

class BlockerTest : public ScreenTest {
protected:
    BlockerTest() {
        // The button sits on its own canvas with a high sorting order, so the blocker has to come
        // out above that to catch the tap.
        Show(
            R"({"name": "B", "rect": 100, "Image": {}, "Button": {}, "CanvasRaycaster": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 900}})");
        At<Button>("B")->Clicked().Subscribe(root, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(BlockerTest, ItSwallowsTheTapThatRemovesIt) {
    const Task<> task = UIUtils::CreateBlockerAsync(At<Transform>("B"));
    EXPECT_FALSE(task.IsDone());
    Tap(root->FindChild("B"));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(clicks, 0);
    Tap(root->FindChild("B"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(BlockerTest, ACancelledTokenRemovesItWithSuccess) {
    const CancellationToken token;
    // Cancelled before the call, so the task must already be complete on return. The object's
    // absence is checked a frame later.
    token.Cancel();
    EXPECT_EQ(UIUtils::CreateBlockerAsync(At<Transform>("B"), token).Status(), TaskStatus::Succeeded);
    Step();
    EXPECT_FALSE(root->FindChild("Blocker"));
}

}  // namespace
}  // namespace switchback
