#pragma once

#include <cstdint>

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class TextLabel;

/// Tells the player how much is about to be downloaded.
class UIAssetDownloadPopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;
    bool FadeBackground() const override { return true; }

    /// Bytes. Set it before showing the popup.
    std::int64_t DownloadSize() const { return _downloadSize; }
    void SetDownloadSize(std::int64_t bytes) { _downloadSize = bytes; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<TextLabel> _message;
    Ref<Button> _acceptButton;

    std::int64_t _downloadSize = 0;
};

}  // namespace switchback
