/*
 * Turns the privacy popup into a wait between two log lines that then answers true.
 */
#include "services/account/data_privacy.h"

#include "engine/assets/fields.h"

namespace switchback {

void DummyDataPrivacy::Fields(FieldVisitor& field) {
    DataPrivacy::Fields(field);
    field("_isGdprProtectedRegion", _isGdprProtectedRegion);
    field("_showSettingsPopupDelay", _showSettingsPopupDelay);
}

Task<bool> DummyDataPrivacy::ShowSettingsPopup() {
    Log("Privacy settings popup showing...");
    // Cuts the delay down to whole milliseconds instead of rounding it: 1.2348 becomes 1.234.
    co_await UnscaledSeconds(std::trunc(_showSettingsPopupDelay * 1000) / 1000);
    Log("Privacy settings popup shows (just imagine)");
    co_return true;
}

}  // namespace switchback
