#pragma once

#include <string>

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class TextLabel;

/// One message, and one button that closes it.
class UIMessagePopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;
    bool FadeBackground() const override { return true; }

    /// Both texts are already translated.
    void Show(std::string message, std::string buttonText);
    /// Does nothing: there would be nothing to say.
    void Show() {}

protected:
    void OnCreate() override;

private:
    Ref<TextLabel> _message;
    Ref<TextLabel> _buttonText;
    Ref<Button> _mainButton;
};

}  // namespace switchback
