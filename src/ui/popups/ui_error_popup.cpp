/*
 * Shows a failure to the player and prepares the mail that reports it. Show builds two versions of
 * the same text: one with markup for the label, and a plain one kept in _errorMessage.
 * ReportAndQuit later puts the plain one in the mail, so Show has to run before the button is of
 * use.
 */
#include "ui/popups/ui_error_popup.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/markup.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/text/url_utils.h"
#include "game/project_constants.h"

namespace switchback {
namespace {

constexpr std::string_view ReportRequest =
    "An error occurred, please report it.\n\n"
    "<u>Caution:</u> Do not reinstall to preserve your progress.\n Wait for updates.\n\n";
/// Struck-through blanks. The invisible mark keeps them from being trimmed off the end of their line.
constexpr std::string_view Divider = "<s>                      \u200E</s>\n\n";
constexpr std::string_view Separator = " | ";
constexpr int FailureExitCode = 1;

/// Its class, its message and, for one of ours, where it was raised.
std::string FullText(const std::exception_ptr& exception) {
    // Rethrowing a null pointer is undefined, so no exception gives an empty text.
    if (!exception) {
        return {};
    }
    // Rethrowing is how the type behind an exception_ptr is found. The handlers are tried in
    // order, so the one that adds file and line has to stay ahead of the general one.
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        return fmt::format("{}\n  at {}:{}", Describe(error), error.Where().file_name(), error.Where().line());
    } catch (const std::exception& error) {
        return Describe(error);
    } catch (...) {
        return "An unknown exception was raised.";
    }
}

std::string JoinUnbreakable(const std::vector<std::string>& messages) {
    std::vector<std::string> wrapped;
    wrapped.reserve(messages.size());
    for (const std::string& message : messages) {
        // The message is escaped before it is wrapped, so that only the tags added here act as
        // markup.
        wrapped.push_back("<nobr>" + EscapeMarkup(message) + "</nobr>");
    }
    return fmt::to_string(fmt::join(wrapped, Separator));
}

}  // namespace

void UIErrorPopup::Fields(FieldVisitor& field) {
    UIMenu::Fields(field);
    field("_message", _message);
    field("_mainButton", _mainButton);
}

void UIErrorPopup::Show(const std::exception_ptr& exception,
                        const std::optional<std::vector<std::string>>& optionalMessages) {
    const std::string exceptionText = FullText(exception);
    std::string text = fmt::format("{}{}", ReportRequest, Divider);
    // An empty list counts as no list; otherwise the text would start with blank lines. For
    // messages A and B and exception text X, the mail reads "A | B", a blank line, then X.
    if (optionalMessages && !optionalMessages->empty()) {
        _errorMessage = fmt::format("{}\n\n{}", fmt::join(*optionalMessages, Separator), exceptionText);
        text += JoinUnbreakable(*optionalMessages) + "\n\n";
    } else {
        _errorMessage = exceptionText;
    }
    // The alignment and colour tags are left open because the exception text is the last thing in
    // the label.
    _message->SetText(fmt::format("{}<align=left><color=#E36059>{}", text, EscapeMarkup(exceptionText)));
    UIMenu::Show();
}

void UIErrorPopup::OnCreate() {
    UIMenu::OnCreate();
    _mainButton->Clicked().Subscribe(this, &UIErrorPopup::ReportAndQuit);
}

void UIErrorPopup::ReportAndQuit() {
    const std::string link =
        URLUtils::GetMailTo(ProjectConstants::SupportMail(), "An error has occurred during loading", _errorMessage);
    LogInfo(link);
    CurrentDevice().links->Open(link);
    Application::Quit(FailureExitCode);
}

}  // namespace switchback
