/*
 * Declares the clamping component, whose sides are bit flags that can be combined and changed at
 * run time.
 */
#pragma once

#include "engine/scene/component.h"

namespace switchback {

class ScrollView;

/// Stops the scroll view on its object from overshooting on the chosen sides.
class UIClampScrolling : public Component {
public:
    /// Flags.
    enum class Side { None = 0, Top = 2, Bottom = 4, Left = 8, Right = 16, All = 30 };

    // A scoped enum has no such operator of its own. Top | Bottom is 2 | 4, so 6.
    friend constexpr Side operator|(Side a, Side b) {
        return static_cast<Side>(static_cast<int>(a) | static_cast<int>(b));
    }

    void Fields(FieldVisitor& field) override;

    Side Clamp() const { return _clamp; }
    // Needs no new subscription, as the sides are read afresh at each scroll event.
    void SetClamp(Side sides) { _clamp = sides; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // True if any flag is shared: 6 & 4 is 4, but 6 & 8 is 0.
    bool Clamps(Side side) const { return (static_cast<int>(_clamp) & static_cast<int>(side)) != 0; }
    void OnScrolled();
    void ClampAxis(int axis, Side lowSide, Side highSide);

    Side _clamp = Side::None;

    Ref<ScrollView> _scrollRect;
};

}  // namespace switchback
