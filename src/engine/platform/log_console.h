#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace switchback {

class TextLabel;

/// Shows the newest lines of the log on the screen. It listens from its creation on, also while it is hidden.
class LogConsole : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    bool IsShown() const { return _window->IsActiveSelf(); }
    void Show() { _window->SetActive(true); }
    void Hide() { _window->SetActive(false); }
    void Clear();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void OnMessage(const LogMessage& message);

    Ref<SceneObject> _window;
    Ref<TextLabel> _label;
    std::size_t _maxMessageCount = 60;

    std::deque<LogMessage> _messages;  ///< Newest first.
    bool _hasNews = false;
};

}  // namespace switchback
