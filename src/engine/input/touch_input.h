#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/per_engine.h"

namespace switchback {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are screen pixels, origin bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  ///< Movement since the previous frame.

    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// The touch screen. The window, tests and the autoplayer queue what fingers do; the game reads it frame by frame.
///
/// A finger shows one phase per frame, so a tap queued in one go begins in the next frame and ends in the one after.
class TouchInput : public System {
public:
    /// The running engine's touch screen.
    static TouchInput& Get() { return PerEngine<TouchInput>(); }

    /// `finger` is any number that tells simultaneous fingers apart. Pressing a finger that is already down, or moving
    /// or releasing one that is not, does nothing.
    void Press(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Release(int finger, Vector2 position);
    /// Lifts the finger where it is.
    void Release(int finger);
    /// Drops what is queued and takes every finger off the screen without a click, as when the application pauses.
    void CancelAll();
    /// Mouse wheel notches; y is positive away from the user.
    void TurnWheel(Vector2 notches);

    /// This frame's fingers in the order they landed, those that have just left included.
    std::span<const Touch> Touches() const { return _touches; }
    Vector2 WheelDelta() const { return _wheelDelta; }

    /// Turns the queue into the new frame's touches.
    void Step(Phase phase) override;

private:
    enum class Action { Press, Move, Release, Cancel };

    struct Report {
        Action action;
        int finger;
        Vector2 position;
    };

    /// False when the finger has already shown its phase for this frame and the report must wait.
    bool TryApply(const Report& report);

    std::vector<Report> _queue;
    std::vector<Touch> _touches;
    Vector2 _queuedWheel;
    Vector2 _wheelDelta;
};

}  // namespace switchback
