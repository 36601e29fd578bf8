/*
 * Shows a message whose button hides the popup again. The button is subscribed once, on creation,
 * while Show replaces both texts each time and does so before the menu appears.
 */
#include "ui/popups/ui_message_popup.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"

namespace switchback {

void UIMessagePopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_message", _message);
    field("_buttonText", _buttonText);
    field("_mainButton", _mainButton);
}

void UIMessagePopup::Show(std::string message, std::string buttonText) {
    _message->SetText(std::move(message));
    _buttonText->SetText(std::move(buttonText));
    UIMenu::Show();
}

void UIMessagePopup::OnCreate() {
    UIMenu::OnCreate();
    _mainButton->Clicked().Subscribe(this, &UIMessagePopup::Hide);
}

}  // namespace switchback
