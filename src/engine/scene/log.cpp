/*
 * Builds log messages, prints them to stderr and raises them to the running engine's subscribers.
 * The logging functions all end in Write, which prints before it delivers, so a message is out
 * before any subscriber runs. The subscriber state is made by MessageLogged alone; until that is
 * first called, messages are only printed.
 */
#include "engine/scene/log.h"

#include <cstdio>

#include "engine/scene/engine.h"
#include "engine/scene/errors.h"
#include "engine/scene/event.h"

namespace switchback {
namespace {

struct LogState {
    Event<const LogMessage&> messageLogged;
    bool isDelivering = false;
};

void Print(const LogMessage& message) {
    const bool isTrouble = message.type != LogType::Log;
    const std::string line =
        isTrouble ? fmt::format("{}\n    {}\n", message.text, message.stackTrace) : message.text + '\n';
    // The length is passed along, so a null character inside the text does not cut the line short.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Write(LogType type, std::string_view text, const std::source_location& where) {
    const LogMessage message{
        std::string(text), fmt::format("{} (at {}:{})", where.function_name(), where.file_name(), where.line()), type};
    // Existence is tested first because the options belong to the engine; without one, everything
    // is printed.
    if (!Engine::Exists() || Engine::Current().Options().printsLog) {
        Print(message);
    }
    // Looks the state up without making it: no state means that nobody has subscribed.
    LogState* state = FindPerEngine<LogState>();
    if (state && !state->isDelivering) {
        state->isDelivering = true;
        state->messageLogged.Raise(message);
        state->isDelivering = false;
    }
}

}  // namespace

void LogInfo(std::string_view text, std::source_location where) {
    Write(LogType::Log, text, where);
}

void LogWarning(std::string_view text, std::source_location where) {
    Write(LogType::Warning, text, where);
}

void LogError(std::string_view text, std::source_location where) {
    Write(LogType::Error, text, where);
}

void LogException(const std::exception& exception, std::source_location where) {
    // An Error carries the place where it was raised. For others only the logging call's place is
    // known, which for Guarded is a line inside Guarded itself.
    const auto* ours = dynamic_cast<const Error*>(&exception);
    Write(LogType::Exception, Describe(exception), ours ? ours->Where() : where);
}

void LogException(const std::exception_ptr& exception, std::source_location where) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it has to be turned away here.
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        LogException(known, where);
    } catch (...) {
        Write(LogType::Exception, "An unknown exception was raised.", where);
    }
}

std::string Describe(const std::exception& exception) {
    return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
}

Event<const LogMessage&>& MessageLogged() {
    return PerEngine<LogState>().messageLogged;
}

}  // namespace switchback
