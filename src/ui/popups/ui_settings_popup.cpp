/*
 * Copies the current settings to the controls each time the popup is enabled. While it is open
 * only the graphics quality is followed, through a subscription that lasts until the popup is
 * disabled.
 */
#include "ui/popups/ui_settings_popup.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/toggle.h"
#include "game/game.h"
#include "game/settings.h"

namespace switchback {

void UISettingsPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_musicToggle", _musicToggle);
    field("_soundToggle", _soundToggle);
    field("_hapticsToggle", _hapticsToggle);
    field("_qualityMarks", _qualityMarks);
}

void UISettingsPopup::OnEnable() {
    UIMenu::OnEnable();
    Settings& settings = *Game::Instance().Settings();
    _musicToggle->SetOnQuietly(settings.UseMusic());
    _soundToggle->SetOnQuietly(settings.UseSFX());
    _hapticsToggle->SetOnQuietly(settings.UseHaptics());
    MarkQuality();
    settings.GraphicsQualityChanged.Subscribe(this, &UISettingsPopup::MarkQuality);
}

void UISettingsPopup::OnDisable() {
    // The game may already be gone when the popup is disabled during shutdown.
    if (Game::HasInstance()) {
        Game::Instance().Settings()->GraphicsQualityChanged.Unsubscribe(this);
    }
    UIMenu::OnDisable();
}

void UISettingsPopup::MarkQuality() {
    // The quality's number is the index of its mark: with three marks, quality 1 activates the
    // second alone. A number outside the list leaves every mark inactive.
    const auto chosen = static_cast<std::size_t>(Game::Instance().Settings()->GraphicsQuality());
    for (std::size_t quality = 0; quality < _qualityMarks.size(); ++quality) {
        _qualityMarks[quality]->SetActive(quality == chosen);
    }
}

}  // namespace switchback
