/*
 * Offers a survey whose address and level are remote parameters, each created with a value
 * supplied here.
 */
#include "ui/popups/ui_survey_popup.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/widgets/controls/button.h"
#include "game/game.h"
#include "game/project_constants.h"

namespace switchback {

RemoteConfig::ParameterString UISurveyPopup::SurveyURL() {
    return {"survey_url", ProjectConstants::SurveyUrl()};
}

RemoteConfig::ParameterString UISurveyPopup::SurveyLevel() {
    return {"survey_level", "02.04"};
}

void UISurveyPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_openSurveyButton", _openSurveyButton);
}

void UISurveyPopup::OnCreate() {
    UIMenu::OnCreate();
    _openSurveyButton->Clicked().Subscribe(this, [] {
        // The address is read at the press, not when the popup is created. Opening the link
        // already marks the survey as done; nothing here waits for answers.
        CurrentDevice().links->Open(SurveyURL().Value());
        Game::Instance().SetSurveyDone(true);
    });
}

}  // namespace switchback
