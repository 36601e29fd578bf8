#pragma once

#include <limits>

#include "engine/platform/haptics.h"
#include "ui/root/ui_canvas_element.h"

namespace switchback {

/// Plays a haptic preset for a control whose event is bound to "Haptic" or "HapticIfOn", as long as its screen is
/// shown.
class UIHaptic : public UICanvasElement {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Silent in the first frames after creation, in which controls are given their starting values.
    void Haptic();
    /// For a toggle: only when it goes on.
    void Haptic(bool isOn);

    /// The device's plain long buzz, which ignores the player's setting.
    void DontCallThis() { Haptics::Vibrate(); }

protected:
    void OnCreate() override;
    void OnCanvasShown() override { _disabled = false; }
    void OnCanvasHidden() override { _disabled = true; }

private:
    static constexpr long SilentFrames = 3;

    HapticPreset _type = HapticPreset::Selection;

    long _startFrame = std::numeric_limits<int>::max();
    bool _disabled = false;
};

}  // namespace switchback
