/*
 * Fills one reusable question with the caller's texts and action, then shows it.
 */
#include "ui/popups/ui_confirmation_popup.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"

namespace switchback {

void UIConfirmationPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_description", _description);
    field("_headerText", _headerText);
    field("_button", _button);
}

void UIConfirmationPopup::Show(std::string description, std::function<void()> action, std::string headerText) {
    _description->SetText(std::move(description));
    _headerText->SetText(std::move(headerText));
    // Without this, a press would also run the action of an earlier question. An empty action is
    // not subscribed, so it is never called.
    _button->Clicked().Clear();
    if (action) {
        _button->Clicked().Subscribe(this, std::move(action));
    }
    UIMenu::Show();
}

}  // namespace switchback
