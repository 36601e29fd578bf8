/*
 * Runs the feedback calls and then the click event, both only while the button responds.
 */
#include "engine/widgets/controls/button.h"

#include "engine/assets/fields.h"

namespace switchback {

void Button::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("onClick", _clicked);
}

void Button::Click() {
    if (Responds()) {
        GiveFeedback();
        _clicked.Raise();
    }
}

}  // namespace switchback
