#pragma once

#include <functional>
#include <string>

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class TextLabel;

/// A full-screen question with one button to agree.
class UIConfirmationPopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;

    /// `action`, which may be empty, replaces whatever code was listening to the button.
    void Show(std::string description, std::function<void()> action, std::string headerText);
    /// Does nothing: there would be nothing to confirm.
    void Show() {}

private:
    Ref<TextLabel> _description;
    Ref<TextLabel> _headerText;
    Ref<Button> _button;
};

}  // namespace switchback
