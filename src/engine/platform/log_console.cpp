/*
 * Collects log messages as they arrive and turns them into coloured label text at most once per
 * late frame. OnMessage and Clear only change the list and raise _hasNews; OnLateFrame does the
 * costly rebuilding.
 */
#include "engine/platform/log_console.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/widgets/text/markup.h"
#include "engine/widgets/text/text_label.h"

namespace switchback {
namespace {

std::string_view ColorOf(LogType type) {
    if (type == LogType::Log) {
        return "#e8eef4";
    }
    return type == LogType::Warning ? "#ffd166" : "#ff7b72";
}

}  // namespace

void LogConsole::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("window", _window);
    field("label", _label);
    field("maxMessageCount", _maxMessageCount);
}

void LogConsole::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Hide", this, &LogConsole::Hide);
    operation("Clear", this, &LogConsole::Clear);
}

void LogConsole::Clear() {
    _messages.clear();
    _hasNews = true;
}

void LogConsole::OnCreate() {
    MessageLogged().Subscribe(this, &LogConsole::OnMessage);
}

void LogConsole::OnLateFrame() {
    // While the window is hidden the flag stays raised, so the first late frame after Show brings
    // the label up to date.
    if (!_hasNews || !IsShown()) {
        return;
    }
    _hasNews = false;
    std::string text;
    for (const LogMessage& message : _messages) {
        // Escaping keeps tags inside a message from being taken for markup.
        text += fmt::format("<color={}>{}</color>\n", ColorOf(message.type), EscapeMarkup(message.text));
    }
    _label->SetText(std::move(text));
}

void LogConsole::OnMessage(const LogMessage& message) {
    _messages.push_front(message);
    // With the limit at 60, the 61st message pushes out the oldest, at the back.
    if (_messages.size() > _maxMessageCount) {
        _messages.pop_back();
    }
    _hasNews = true;
}

}  // namespace switchback
