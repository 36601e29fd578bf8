/*
 * Tells the player the size of a coming download and closes when the button is pressed.
 */
#include "ui/popups/ui_asset_download_popup.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/numbers/number_extenders.h"

namespace switchback {

void UIAssetDownloadPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_message", _message);
    field("_acceptButton", _acceptButton);
}

void UIAssetDownloadPopup::OnCreate() {
    UIMenu::OnCreate();
    _acceptButton->Clicked().Subscribe(this, &UIAssetDownloadPopup::Hide);
}

void UIAssetDownloadPopup::OnEnable() {
    UIMenu::OnEnable();
    // The text is built only here, so a size set while the popup is open does not appear until it
    // is enabled again.
    _message->SetText(fmt::format("Preparing to download game data.\nA Wi-Fi connection is highly recommended.\n({})",
                                  Int64Extender::ToSizeString(_downloadSize)));
}

}  // namespace switchback
