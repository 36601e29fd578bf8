#pragma once

#include <memory>

namespace switchback {

class Clipboard;
class Vibrator;

// Both work only while a Window exists.

std::shared_ptr<Clipboard> MakeDesktopClipboard();

/// Rumbles the first game controller that is plugged in at that moment, if any.
std::shared_ptr<Vibrator> MakeControllerVibrator();

}  // namespace switchback
