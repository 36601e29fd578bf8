/*
 * Leafs through pages with one button and a row of toggles while time and player movement are
 * stopped. OnCreate counts the pages and makes a toggle for each; button and toggles both go
 * through ForceChangePage, and the scroller's PageChanged event comes back to OnPageChanged, which
 * sets the caption and rests the button. On the last page the button sets the done flag and hides
 * the popup. OnDisable lets time and movement go again.
 */
#include "ui/tutorials/ui_tutorial_popup.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/page_scroller.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/text_label.h"
#include "game/game.h"
#include "game/profile/game_profile_progression.h"
#include "ui/root/localization_utils.h"
#include "world/player/game_player.h"

namespace switchback {

void UITutorialPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_scrollView", _scrollView);
    field("_button", _button);
    field("_buttonText", _buttonText);
}

void UITutorialPopup::Operations(OperationVisitor& operation) {
    UIMenu::Operations(operation);
    operation("ForceChangePage", this, &UITutorialPopup::ForceChangePage);
    operation("SetIsDone", this, &UITutorialPopup::SetIsDone);
}

// The object's name is the key, here and in SetIsDone, so a renamed popup reads and writes another
// flag.
bool UITutorialPopup::IsDone() const {
    return Game::Instance().TutorialProgression().GetIsDone(Name());
}

void UITutorialPopup::SetIsDone(bool isDone) {
    Game::Instance().TutorialProgression().SetIsDone(Name(), isDone);
}

void UITutorialPopup::ForceChangePage(int value) {
    _scrollView->ChangePage(value);
}

void UITutorialPopup::OnCreate() {
    UIMenu::OnCreate();
    _stepCount = _scrollView->PageCount();
    for (const Ref<Transform>& page : _scrollView->GetContent()->Children()) {
        page->Owner().SetActive(true);
    }
    BuildPagination();
    _button->Clicked().Subscribe(this, &UITutorialPopup::OnButtonClicked);
    _scrollView->PageChanged().Subscribe(this, &UITutorialPopup::OnPageChanged);
}

void UITutorialPopup::OnEnable() {
    Time::SetScale(0.0f);
    UIMenu::OnEnable();
    Game::Instance().Player()->SetDisableMoveInput(true);
    // Opening changes no page, so the caption and the button's first rest are brought about by
    // hand.
    OnPageChanged(_scrollView->CurrentPage());
}

void UITutorialPopup::OnDisable() {
    Game::ResumeTime();
    UIMenu::OnDisable();
    // The game or its player may already be gone when the popup is disabled on the way out.
    if (Game::HasInstance() && Game::Instance().Player()) {
        Game::Instance().Player()->SetDisableMoveInput(false);
    }
}

// The toggle found in the pagination serves page 0 and is the pattern for the others: three pages
// need two copies, placed under the same parent. Each toggle keeps its own page number, and only
// switching on turns the page, as the toggle being left reports a change too.
void UITutorialPopup::BuildPagination() {
    const Ref<Toggle> first = _scrollView->Pagination()->FindInChildren<Toggle>();
    for (int page = 0; page < _stepCount; ++page) {
        const Ref<Toggle> toggle = page == 0 ? first : MakeCopy(first, {.parent = first->GetTransform().Parent()});
        toggle->ValueChanged().Subscribe(this, [this, page](bool isOn) {
            if (isOn) {
                ForceChangePage(page);
            }
        });
    }
}

void UITutorialPopup::OnButtonClicked() {
    const int page = _scrollView->CurrentPage();
    // With three pages, the button leads from 0 to 1 and from 1 to 2; there 2 + 1 reaches the
    // count, and it closes.
    if (!IsLastPage(page)) {
        ForceChangePage(page + 1);
        return;
    }
    // A misnamed popup must still close.
    Guarded([&] { SetIsDone(true); });
    Hide();
}

void UITutorialPopup::OnPageChanged(int stepIndex) {
    const char* term = IsLastPage(stepIndex) ? "TutorialPopup.Button.Close" : "TutorialPopup.Button.Next";
    _buttonText->SetText(LocalizationUtils::GetTranslation(term));
    // Ends the rest of the previous page. With changes at 0 and 0.3 seconds, the older routine
    // would otherwise free the button at 0.5 instead of 0.8.
    _restHandle.Kill();
    // Real time is needed because OnEnable has set the time scale to 0.
    _restHandle = StartRoutine(RestButton(), Segment::RealTime);
}

Routine UITutorialPopup::RestButton() {
    _button->SetInteractable(false);
    co_await Seconds(ButtonRestSeconds);
    _button->SetInteractable(true);
}

}  // namespace switchback
