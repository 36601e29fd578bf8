/*
 * Translates SDL's mouse, finger and key events into calls on one TouchInput. ForwardPointerEvent
 * picks the route by the event's type. Mouse and finger positions are first shares of the window,
 * counted from the top left, and ToPixels turns these into screen pixels counted from the bottom
 * left. Nothing is kept between calls, so a release finds its press only by the finger number that
 * both carry.
 */
#include "engine/window/pointer_events.h"

#include <SDL.h>

#include "engine/device/screen.h"
#include "engine/input/touch_input.h"

namespace switchback {

namespace {

// Real fingers have numbers from 0 up.
constexpr int MouseFinger = -1;
constexpr std::array KeyFingers{-2, -3, -4, -5};

/// The key's fingers land beside the screen, where they press no widget.
constexpr Vector2 KeyFingerPosition{-1000.0f, -1000.0f};

/// `share` is measured from the top left.
Vector2 ToPixels(Vector2 share, const Screen& screen) {
    // On a screen 960 pixels high, a share of 0.25 from the top gives y = 720, because y grows
    // upwards in the result.
    return Vector2(share.x, 1.0f - share.y) * Vector2(screen.width, screen.height);
}

void ForwardFinger(const SDL_TouchFingerEvent& event, const Screen& screen, TouchInput& touches) {
    // A touchpad reports fingers too, but moves the mouse with them.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // The mask keeps the low 31 bits, so the number is never negative and cannot meet MouseFinger
    // or KeyFingers.
    const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    const Vector2 position = ToPixels({event.x, event.y}, screen);
    if (event.type == SDL_FINGERDOWN) {
        touches.Press(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        touches.Move(finger, position);
    } else {
        touches.Release(finger, position);
    }
}

void ForwardKey(const SDL_KeyboardEvent& event, TouchInput& touches) {
    // A held key sends SDL_KEYDOWN again and again; only the first may press, so that each finger
    // gets one press for one release.
    if (event.keysym.sym != SDLK_F1 || event.repeat != 0) {
        return;
    }
    for (const int finger : KeyFingers) {
        if (event.type == SDL_KEYDOWN) {
            touches.Press(finger, KeyFingerPosition);
        } else {
            touches.Release(finger);
        }
    }
}

}  // namespace

void ForwardPointerEvent(const SDL_Event& event, Vector2Int windowSize, const Screen& screen, TouchInput& touches) {
    const auto mouseAt = [&](int x, int y) {
        // Half a unit aims at the middle of the spot under the mouse: x = 0 in a window 540 wide
        // gives 0.5 / 540, not the very edge. Max keeps a window of size zero from dividing by
        // zero.
        return ToPixels((Vector2(x, y) + 0.5f) / Max(Vector2(windowSize), Vector2(1.0f)), screen);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touches.Press(MouseFinger, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                touches.Release(MouseFinger, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            touches.Move(MouseFinger, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            touches.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ForwardFinger(event.tfinger, screen, touches);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ForwardKey(event.key, touches);
            break;
        default:
            break;
    }
}

}  // namespace switchback
