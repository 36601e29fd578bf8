/*
 * Mirrors the log into a text file and an HTML page. Enabling subscribes the writer to the log's
 * event; for a message it builds one record, renders it as text lines and as a table row, and
 * appends each to its own file, which gets its header when it is first created. Whether the game
 * is playing is asked anew for each message, so the output moves between the editor pair of files
 * and the player pair. Static helpers open and delete the same files.
 */
#include "foundation/logging/file_logger.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/event.h"
#include "foundation/logging/exception_utils.h"
#include "foundation/text/string_utils.h"

namespace switchback {
namespace {

/// Left open at its end, so that rows can be appended for ever.
constexpr std::string_view HtmlHeader = R"(<html><head>
<style>
  body {background-color:#28282b; color:#d4d4d4; margin:0}
  table {border-collapse: collapse; width: 100%; white-space: pre;}
  tr {vertical-align: top;}
  tr:nth-child(odd) {background-color: rgba(0,0,0,0.1);}
  td {padding-bottom: 0.2em;}
  .log-time {padding-left: 1em;}
  .log-type {text-align: center; padding-left: 1em; padding-right: 1em;}
  .log-time, .log-type {width: 1%; white-space: nowrap;}
  .log-time, .log-type, .log-message-stacktrace {opacity: 0.7;}
  .log-message {padding-right: 1em;}
  .WARNING {color: orange;}
  .ERROR, .ASSERT, .EXCEPTION {color: red;}
</style>
</head><body><pre>
<table><tbody>
)";

/// The pieces that both files show of one message.
struct LogRecord {
    std::string time;
    std::string zone;
    // Doubles as the CSS class of the HTML row, so these names must match the style sheet's
    // selectors.
    std::string_view type;
    // Borrowed from the message, so a record must not outlive the message it was made from.
    std::string_view text;
    std::string stack;
};

std::string ZoneText(TimeSpan offset) {
    // The sign comes from the whole offset and the parts are printed without theirs. An offset of
    // minus half an hour has zero hours, yet still reads "UTC-00:30".
    return fmt::format("UTC{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string Indented(std::string_view stackTrace) {
    // Trailing newlines would each become an indented blank line. "a\nb\n" turns into "  a\n  b";
    // an empty trace is left as two spaces.
    while (stackTrace.ends_with('\n')) {
        stackTrace.remove_suffix(1);
    }
    return "  " + StringUtils::Replace(stackTrace, '\n', "\n  ");
}

LogRecord RecordOf(const LogMessage& message) {
    // Indexed by the message type, so the order must follow LogType. A type beyond the table makes
    // at() throw, which Write reports.
    constexpr std::array TypeNames{"ERROR", "ASSERT", "WARNING", "LOG", "EXCEPTION"};
    const WallClock& clock = *CurrentDevice().clock;
    // The clock is read once, so the offset belongs to the same instant as the time and both files
    // show the same stamp.
    const DateTime now = clock.UtcNow();
    const TimeSpan offset = clock.UtcOffset(now);
    return {.time = (now + offset).Format("yyyy/MM/dd HH:mm:ss.fff"),
            .zone = ZoneText(offset),
            .type = TypeNames.at(static_cast<std::size_t>(message.type)),
            .text = message.text,
            .stack = Indented(message.stackTrace)};
}

std::string ToHtml(std::string_view text) {
    // In this order: a later replacement must not rewrite an earlier one.
    constexpr std::pair<char, std::string_view> Replacements[]{{'&', "&amp;"},  {'<', "&lt;"},   {'>', "&gt;"},
                                                               {'"', "&quot;"}, {'\'', "&#39;"}, {'\n', "<br>"}};
    std::string html(text);
    for (const auto& [character, replacement] : Replacements) {
        // The ampersand goes first, or "<" would end up as "&amp;lt;"; the newline goes last, or
        // the brackets of its "<br>" would be escaped as well.
        html = StringUtils::Replace(html, character, replacement);
    }
    return html;
}

std::string TextLines(const LogRecord& record) {
    return fmt::format("[{} ({})] {} | {}\n{}\n", record.time, record.zone, record.type, record.text, record.stack);
}

std::string HtmlRow(const LogRecord& record) {
    // The text and the trace may hold markup characters and are escaped; the type comes from the
    // fixed table of names.
    return fmt::format(
        "<tr class=\"{0}\"><td class=\"log-time\">{1}<br>{2}</td>"
        "<td class=\"log-type\">{0}</td><td class=\"log-message\">{3}"
        "<br><div class=\"log-message-stacktrace\">{4}</div></td></tr>\n",
        record.type, record.time, record.zone, ToHtml(record.text), ToHtml(record.stack));
}

void Append(const std::string& path, std::string_view header, const std::string& text) {
    FileSystem& files = *CurrentDevice().files;
    // Checked on each call, so a file deleted while the logger runs starts again with its byte
    // order mark and header at the next message.
    if (files.FileExists(path)) {
        files.Append(path, text);
    } else {
        files.MakeDirectory(Path::Directory(path));
        files.Append(path, fmt::format("{}{}{}", StringUtils::ByteOrderMark, header, text));
    }
}

bool DeleteBoth(const std::string& textPath, const std::string& htmlPath) {
    // Both deletions run before the results are combined; joined directly with ||, a deleted text
    // file would leave the page in place.
    const bool hadText = FileLogger::DeleteLogs(textPath);
    const bool hadHtml = FileLogger::DeleteLogs(htmlPath);
    return hadText || hadHtml;
}

}  // namespace

void FileLogger::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_logEditorLogs", _logEditorLogs);
}

bool FileLogger::IsEditorLog() {
    return !Application::IsPlaying();
}

// The file name constants begin with a slash, so the directory is joined without a separator.
std::string FileLogger::PlayerLogsPath() {
    return CurrentDevice().dataDirectory + PlayerLogsName;
}
std::string FileLogger::EditorLogsPath() {
    return CurrentDevice().dataDirectory + EditorLogsName;
}
std::string FileLogger::PlayerHtmlLogsPath() {
    return CurrentDevice().dataDirectory + PlayerHtmlLogsName;
}
std::string FileLogger::EditorHtmlLogsPath() {
    return CurrentDevice().dataDirectory + EditorHtmlLogsName;
}

bool FileLogger::OpenLogs(const std::string& path) {
    const bool exists = CurrentDevice().files->FileExists(path);
    if (exists) {
        CurrentDevice().links->OpenFile(path);
    }
    return exists;
}

bool FileLogger::DeleteLogs(const std::string& path) {
    const bool exists = CurrentDevice().files->FileExists(path);
    if (exists) {
        CurrentDevice().files->Remove(path);
    }
    return exists;
}

bool FileLogger::DeletePlayerLogs() {
    return DeleteBoth(PlayerLogsPath(), PlayerHtmlLogsPath());
}
bool FileLogger::DeleteEditorLogs() {
    return DeleteBoth(EditorLogsPath(), EditorHtmlLogsPath());
}

void FileLogger::TestLog() {
    // The counter lives in the lambda, so the messages run from "Test 1" to "Test 8" and show
    // their order in the log.
    auto text = [number = 0]() mutable { return fmt::format("Test {}", ++number); };
    LogInfo(text());
    LogInfo(text());
    LogWarning(text());
    LogWarning(text());
    LogError(text());
    LogError(text());
    LogException(Error(text()));
    LogException(Error(text()));
}

void FileLogger::OnEnable() {
    if (Application::IsPlaying()) {
        // Logged before the subscription below, so Write is not yet listening for this line.
        LogInfo(fmt::format("Logs saved in : {}", LogsPath()));
    }
    MessageLogged().Subscribe(this, &FileLogger::Write);
}

void FileLogger::OnDisable() {
    MessageLogged().Unsubscribe(this);
}

void FileLogger::Write(const LogMessage& message) const {
    // While editing, nothing is written unless the saved setting asks for it; while playing, the
    // setting has no effect.
    if (IsEditorLog() && !_logEditorLogs) {
        return;
    }
    try {
        const LogRecord record = RecordOf(message);
        // The text file comes first, so a failure on the page still leaves the message there.
        Append(LogsPath(), {}, TextLines(record));
        Append(HtmlLogsPath(), HtmlHeader, HtmlRow(record));
    } catch (const std::exception& error) {
        // To the console: the log would only bring it back here.
        fmt::print("Exception during logging to text file: {}\n{}\n", error.what(),
                   ExceptionUtils::StackTraceOf(error));
        // The console line is just a report: the failure still travels on to whoever raised the
        // event.
        throw;
    }
}

}  // namespace switchback
