#pragma once

namespace switchback {

/// A device without a motor. The window replaces it with one that rumbles a game controller.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// `strength` runs from 0 to 1.
    virtual void Vibrate(float /*strength*/, float /*seconds*/) {}
};

}  // namespace switchback
