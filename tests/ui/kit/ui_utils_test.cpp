/*
 * Checks the helper that fills a list by copying a template row for each item. The fixture builds
 * a list with an unrelated header beside the template, refreshes it, and reads back the names and
 * texts of the rows left active after a frame.
 */
#include "ui/kit/ui_utils.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"
#include "support/screen_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;

class ListViewTest : public ScreenTest {
protected:
    ListViewTest() {
        Show(R"({"name": "List", "rect": 400, "children": [{"name": "Header"},
            {"name": "Row", "rect": 50, "Button": {}, "children": [{"name": "Text", "rect": 50, "TextLabel": {}}]}]})");
    }

    void Refresh(std::vector<std::string> words, bool destroyInstancesOnly) {
        const auto fill = [](const Ref<Button>& button, const Ref<TextLabel>& label, const std::string& word,
                             int index) {
            // The filler has to run before the copy is created, so a row's components start with
            // their data already set.
            EXPECT_FALSE(button->IsCreated());
            label->SetText(word + std::to_string(index));
        };
        // The tuple names parts of the template, and the filler receives the matching parts of
        // each copy.
        UIUtils::RefreshList(At<Transform>("List/Row"), std::move(words),
                             std::tuple(At<Button>("List/Row"), At<TextLabel>("List/Row/Text")), fill,
                             destroyInstancesOnly);
    }

    std::vector<std::string> ActiveRowsAfterTheFrame() {
        // Rows are read after a frame, so that removals from the refresh have taken effect.
        Step();
        std::vector<std::string> rows;
        for (const Ref<Transform>& child : At<Transform>("List")->Children()) {
            if (child->Owner().IsActiveSelf()) {
                const Ref<TextLabel> label = child->Owner().FindInChildren<TextLabel>();
                rows.push_back(child->Name() + (label ? ": " + label->Text() : ""));
            }
        }
        return rows;
    }
};

TEST_F(ListViewTest, ASecondRefreshInOneFrameLeavesOnlyItsOwnRows) {
    Refresh({"a", "b", "c"}, true);
    Refresh({"x", "y"}, true);
    // Names count from 1 and indices from 0, so the first word gives "Row 1: x0". Nothing of a, b
    // or c may remain.
    EXPECT_THAT(ActiveRowsAfterTheFrame(), ElementsAre("Header", "Row 1: x0", "Row 2: y1"));

    // Without the instances-only flag the header goes too, and the one child left is inactive.
    Refresh({}, false);
    EXPECT_THAT(ActiveRowsAfterTheFrame(), ElementsAre());
    EXPECT_EQ(At<Transform>("List")->ChildCount(), 1);
}

TEST_F(ListViewTest, TheShortFormsHandOverTheCopysPartOrNothing) {
    const Ref<Button> row = At<Button>("List/Row");
    std::vector<std::string> seen;
    UIUtils::RefreshList(
        row, std::vector{7}, [&](const Ref<Button>& copy, int, int) { seen.push_back(copy->Name()); }, true);
    // This form takes a count in place of a list, and an empty part reference reaches the filler
    // as empty.
    UIUtils::RefreshList(
        row->GetTransform(), 1, Ref<TextLabel>(),
        [&](const Ref<TextLabel>& part, int) { seen.push_back(part ? "part" : "none"); }, true);
    EXPECT_THAT(seen, ElementsAre("Row 1", "none"));
}

}  // namespace
}  // namespace switchback
