#pragma once

#include <optional>

namespace switchback {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz.

    bool operator==(const Resolution&) const = default;
};

/// Pixels at each edge of the screen that a notch or a system bar covers.
struct ScreenInsets {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
};

/// Pixels, from the bottom left of the screen.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenArea&) const = default;
};

/// The screen as it is; the window keeps this up to date. Touches and widgets are measured in these pixels.
struct Screen {
    int width = 540;
    int height = 960;
    int refreshRate = 60;
    ScreenInsets insets;

    Resolution CurrentResolution() const { return {width, height, refreshRate}; }
    ScreenArea SafeArea() const {
        return {insets.left, insets.bottom, width - insets.left - insets.right, height - insets.bottom - insets.top};
    }
};

enum class ShadowMode { None, Hard };

/// What the game asks of the window and the renderer, which read it every frame.
struct DisplaySettings {
    static constexpr int UnlimitedFrameRate = -1;

    /// What to render at; none means the screen's own size, which is also the most that is ever rendered.
    std::optional<Resolution> resolution;
    /// The window stands for the whole screen of a phone, so this never takes over the desktop.
    bool fullScreen = true;
    int targetFrameRate = UnlimitedFrameRate;
    /// Display refreshes to wait for in each frame; with 0 the target frame rate sets the pace.
    int verticalSyncCount = 1;
    ShadowMode shadows = ShadowMode::Hard;
};

}  // namespace switchback
