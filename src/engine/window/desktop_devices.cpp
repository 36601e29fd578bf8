/*
 * Implements the clipboard and vibrator interfaces on top of SDL. The clipboard keeps no state,
 * while the vibrator holds on to an opened controller between calls and looks for another once
 * that one is detached.
 */
#include "engine/window/desktop_devices.h"

#include <SDL.h>

#include "engine/device/clipboard.h"
#include "engine/device/vibrator.h"
#include "engine/math/scalar.h"

namespace switchback {

namespace {

class DesktopClipboard : public Clipboard {
public:
    std::string Text() const override {
        // SDL hands over an allocated copy, which must go back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class ControllerVibrator : public Vibrator {
public:
    void Vibrate(float strength, float seconds) override {
        if (!_controller || SDL_GameControllerGetAttached(_controller.get()) == SDL_FALSE) {
            OpenFirstController();
        }
        if (_controller) {
            // Strength 1 maps to 65535, the top of SDL's range, and larger values saturate. Both
            // motors get the same level; 0.25 seconds become 250 milliseconds.
            const auto level = SaturateToInt<Uint16>(strength * std::numeric_limits<Uint16>::max());
            SDL_GameControllerRumble(_controller.get(), level, level, SaturateToInt<Uint32>(seconds * 1000.0f));
        }
    }

private:
    void OpenFirstController() {
        _controller.reset();
        // Opening fails with null for a joystick that SDL doesn't know as a game controller, and
        // the search then moves on.
        for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
            _controller.reset(SDL_GameControllerOpen(index));
        }
    }

    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> _controller{nullptr,
                                                                                        SDL_GameControllerClose};
};

}  // namespace

std::shared_ptr<Clipboard> MakeDesktopClipboard() {
    return std::make_shared<DesktopClipboard>();
}

std::shared_ptr<Vibrator> MakeControllerVibrator() {
    return std::make_shared<ControllerVibrator>();
}

}  // namespace switchback
