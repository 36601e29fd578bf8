#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace switchback {

template <class... Arguments>
class Event;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    std::string text;
    std::string stackTrace;  ///< The place that logged the message or raised the exception, a line to a frame.
    LogType type = LogType::Log;
};

void LogInfo(std::string_view text, std::source_location where = std::source_location::current());
void LogWarning(std::string_view text, std::source_location where = std::source_location::current());
void LogError(std::string_view text, std::source_location where = std::source_location::current());
void LogException(const std::exception& exception, std::source_location where = std::source_location::current());
void LogException(const std::exception_ptr& exception, std::source_location where = std::source_location::current());

/// The exception's class and message.
std::string Describe(const std::exception& exception);

/// Delivers every message. What a subscriber logs or throws meanwhile is printed but not delivered again.
Event<const LogMessage&>& MessageLogged();

/// Runs a callback so that an exception ends only that callback and is logged. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        LogException(std::current_exception());
        return false;
    }
}

}  // namespace switchback
