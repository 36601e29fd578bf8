#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class TextLabel;

/// The last screen of a failed load. Its one button opens a report mail and quits.
class UIErrorPopup : public UIMenu {
public:
    void Fields(FieldVisitor& field) override;
    bool FadeBackground() const override { return true; }

    /// The exception and the messages are shown as they are: tags in them mean nothing.
    void Show(const std::exception_ptr& exception, const std::optional<std::vector<std::string>>& optionalMessages);
    /// Does nothing: there would be nothing to report.
    void Show() {}

protected:
    void OnCreate() override;

private:
    void ReportAndQuit();

    Ref<TextLabel> _message;
    Ref<Button> _mainButton;

    std::string _errorMessage;  ///< The body of the mail.
};

}  // namespace switchback
