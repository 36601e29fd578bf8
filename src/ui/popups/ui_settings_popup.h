#pragma once

#include <vector>

#include "ui/root/ui_menu.h"

namespace switchback {

class Toggle;

/// Shows the player's settings on its controls. What the controls do is bound in content.
class UISettingsPopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;
    bool FadeBackground() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkQuality();

    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _hapticsToggle;
    std::vector<Ref<SceneObject>> _qualityMarks;  ///< By graphics quality; only that of the chosen one is active.
};

}  // namespace switchback
