#pragma once

#include <string>

#include "services/remote_config/remote_config.h"
#include "ui/root/ui_menu.h"

namespace switchback {

class Button;

/// Offers the player a survey.
class UISurveyPopup : public UIMenu {
public:
    static RemoteConfig::ParameterString SurveyURL();
    static RemoteConfig::ParameterString SurveyLevel();

    void Fields(FieldVisitor& field) override;
    bool FadeBackground() const override { return true; }

    /// The level at which the survey is offered.
    static std::string GameLevelName() { return SurveyLevel().Value(); }

protected:
    void OnCreate() override;

private:
    Ref<Button> _openSurveyButton;
};

}  // namespace switchback
