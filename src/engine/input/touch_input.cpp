/*
 * Queues what fingers do and, once per frame in the input phase, turns it into touches that show
 * one phase each. The reporting methods only touch the queue; `Step` alone changes the touches, by
 * way of `TryApply`. A report that cannot be shown yet goes back into the queue for the next
 * frame.
 */
#include "engine/input/touch_input.h"

#include <algorithm>
#include <utility>

namespace switchback {

void TouchInput::Press(int finger, Vector2 position) {
    _queue.push_back({Action::Press, finger, position});
}

void TouchInput::Move(int finger, Vector2 position) {
    _queue.push_back({Action::Move, finger, position});
}

void TouchInput::Release(int finger, Vector2 position) {
    // The release report carries no position, so the last movement goes in ahead of it.
    Move(finger, position);
    Release(finger);
}

void TouchInput::Release(int finger) {
    _queue.push_back({Action::Release, finger, {}});
}

void TouchInput::CancelAll() {
    _queue.clear();
    for (const Touch& touch : _touches) {
        if (touch.IsHeld()) {
            _queue.push_back({Action::Cancel, touch.finger, {}});
        }
    }
}

void TouchInput::TurnWheel(Vector2 notches) {
    _queuedWheel += notches;
}

void TouchInput::Step(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    _wheelDelta = std::exchange(_queuedWheel, Vector2(0.0f));

    // A finger that left has been visible for one frame by now. It must go before the reports are
    // applied, or its number could not land again.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsHeld(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vector2(0.0f);
    }

    for (const Report& report : std::exchange(_queue, {})) {
        // A report also waits behind an earlier waiting one of the same finger, which keeps each
        // finger's reports in order.
        const bool followsWaitingReport = std::any_of(
            _queue.begin(), _queue.end(), [&](const Report& other) { return other.finger == report.finger; });
        if (followsWaitingReport || !TryApply(report)) {
            _queue.push_back(report);
        }
    }
}

bool TouchInput::TryApply(const Report& report) {
    const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                    [&](const Touch& other) { return other.finger == report.finger; });
    if (touch == _touches.end()) {
        if (report.action == Action::Press) {
            _touches.push_back({report.finger, TouchPhase::Began, report.position, Vector2(0.0f)});
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsHeld()) {
        return false;
    }

    switch (report.action) {
        case Action::Press:
            break;
        case Action::Move:
            if (report.position != touch->position) {
                touch->phase = TouchPhase::Moved;
                // Several moves in one frame add up: x going 10, 14, 19 gives a delta of 9.
                touch->delta += report.position - touch->position;
                touch->position = report.position;
            }
            break;
        case Action::Release:
            // The movement gets its own frame, so the finger shows Moved now and Ended in the
            // next.
            if (touch->phase == TouchPhase::Moved) {
                return false;
            }
            touch->phase = TouchPhase::Ended;
            break;
        case Action::Cancel:
            touch->phase = TouchPhase::Cancelled;
            break;
    }
    return true;
}

}  // namespace switchback
