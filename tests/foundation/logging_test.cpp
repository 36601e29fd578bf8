/*
 * Follows messages from the logging helpers to where they end up: the engine's log lines, debug
 * lines, and text and HTML files read back through the current device. A FileLogger has to exist
 * before a message is raised, because it hears of messages through the MessageLogged event. Clock,
 * editor mode and preferences are set per test, as they decide the time stamps and whether
 * anything is written or sent. The last test needs no engine and checks which of two nested errors
 * is rethrown.
 */
#include "engine/render/debug_lines.h"
#include "engine/scene/event.h"
#include "foundation/foundation_test.h"
#include "foundation/logging/analytics_event_utils.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/exception_utils.h"
#include "foundation/logging/file_logger.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LoggingTest : public FoundationTest {
protected:
    static std::string Read(const std::string& path) { return CurrentDevice().files->ReadAll(path); }
};

TEST_F(LoggingTest, TagsItsLinesAndRefusesKindsThatItCannotWrite) {
    DebugUtils::Log("Saving...", "Game");
    // An Assert message is dropped without an error, which is why a single line is expected at the
    // end. The Exception kind and numbers outside the enum throw instead.
    DebugUtils::Log("Unseen", "Game", LogType::Assert);
    EXPECT_THROW(DebugUtils::Log("", "", LogType::Exception), NotSupportedError);
    EXPECT_THROW(DebugUtils::Log("", "", static_cast<LogType>(5)), ArgumentOutOfRangeError);
    EXPECT_THAT(LogLines(), ElementsAre("Game ► Saving..."));
}

TEST_F(LoggingTest, DrawsMarksInThePlaneOfTheirNormal) {
    // Size 2 reaches 1 to each side of the centre, and without a normal the cross lies flat, at
    // height 5 throughout.
    DebugUtils::DrawCross({0, 5, 0}, 2, Colors::Red);
    // Facing forward, the rectangle uses x and y of the plane: half of 2 and half of 4 give
    // corners at 1 and 2. The middle component, 9, plays no part.
    DebugUtils::DrawRect({}, {2, 9, 4}, Colors::Red, Vectors::Forward);

    const std::vector<std::pair<Vector3, Vector3>> expected{{{1, 5, 1}, {-1, 5, -1}},  {{-1, 5, 1}, {1, 5, -1}},
                                                            {{1, -2, 0}, {1, 2, 0}},   {{1, 2, 0}, {-1, 2, 0}},
                                                            {{-1, 2, 0}, {-1, -2, 0}}, {{-1, -2, 0}, {1, -2, 0}}};
    // Stops the test here on a mismatch, since the loop indexes both lists by the expected count.
    ASSERT_EQ(DebugLines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DebugLine& line = DebugLines()[i];
        EXPECT_TRUE(Approximately(line.from, expected[i].first) && Approximately(line.to, expected[i].second)) << i;
    }
}

TEST_F(LoggingTest, MirrorsMessagesToBothFiles) {
    // A negative offset with a half hour checks sign and minutes together: 03:30 local time is
    // 09:00 UTC.
    static_cast<SimulatedClock&>(*CurrentDevice().clock).SetUtcOffset(TimeSpan::FromHours(-5.5));
    Make<FileLogger>();
    // Markup and a line break in the message, and blank lines closing the trace, each have to be
    // treated differently in the two files.
    MessageLogged().Raise({"a<b\n&c", "one\ntwo\n\n", LogType::Warning});
    MessageLogged().Raise({"next", "", LogType::Log});

    // Plain text keeps the message raw, indents the trace by two spaces and drops its closing
    // blank lines; an empty trace still leaves one indented line. The byte order mark appears
    // once, before the first entry.
    EXPECT_EQ(Read(FileLogger::PlayerLogsPath()),
              "\xEF\xBB\xBF[2024/05/01 03:30:00.000 (UTC-05:30)] WARNING | a<b\n&c\n  one\n  two\n"
              "[2024/05/01 03:30:00.000 (UTC-05:30)] LOG | next\n  \n");
    const std::string html = Read(FileLogger::PlayerHtmlLogsPath());
    EXPECT_THAT(html, StartsWith("\xEF\xBB\xBF<html><head>\n"));
    // In HTML the markup characters are escaped and line breaks become tags, so a message cannot
    // disturb the table.
    EXPECT_THAT(html,
                testing::HasSubstr(
                    "<table><tbody>\n<tr class=\"WARNING\"><td class=\"log-time\">2024/05/01 03:30:00.000<br>"
                    "UTC-05:30</td><td class=\"log-type\">WARNING</td><td class=\"log-message\">a&lt;b<br>&amp;c"
                    "<br><div class=\"log-message-stacktrace\">  one<br>  two</div></td></tr>\n<tr class=\"LOG\">"));

    EXPECT_TRUE(FileLogger::DeletePlayerLogs());
    EXPECT_FALSE(FileLogger::DeletePlayerLogs());
}

TEST_F(LoggingTest, AFailedWriteIsNotLoggedInTurn) {
    Make<FileLogger>();
    // A directory in the place of the log file makes the write fail. If that failure were logged,
    // it would come back to the logger and fail again.
    CurrentDevice().files->MakeDirectory(FileLogger::PlayerLogsPath());
    LogInfo("Lost");
    EXPECT_EQ(LogLines().back(), "Lost");
}

TEST_F(LoggingTest, AnEditorWritesAndSendsOnlyWhenAskedTo) {
    Restart([](Device&, EngineOptions& options) {
        options.isEditor = true;
        options.isPlaying = false;
    });
    const auto send = [] { AnalyticsEventUtils::Send([] { return AnalyticsEventUtils::Result::Disabled; }, "Won"); };
    Make<FileLogger>();
    // Without the preference the callback's result does not show up: an editor merely prints the
    // message, and the first logger, not told to log in editors, leaves no file to delete.
    send();
    EXPECT_THAT(LogLines().back(), StartsWith("<color=cyan>"));
    EXPECT_FALSE(FileLogger::DeleteEditorLogs());

    Build(R"({"FileLogger": {"_logEditorLogs": true}})");
    // With the key set to 1 the callback is asked, and its Disabled result is reported as a
    // failure.
    CurrentPreferences().SetInt(AnalyticsEventUtils::SendAnalyticsKey, 1);
    send();
    EXPECT_THAT(Read(FileLogger::EditorLogsPath()), testing::HasSubstr("LOG | ANALYTICS FAILED (Disabled) ► Won"));
}

TEST(ExceptionUtilsTest, ThrowsTheWrappedErrorWhenThereIsOne) {
    std::exception_ptr wrapper;
    try {
        throw FormatError("Inner");
    } catch (...) {
        EXPECT_THROW(ExceptionUtils::PreserveStackTrace(std::current_exception()), FormatError);
        try {
            // Nesting captures the error being handled at this moment, so this has to happen
            // inside the outer catch block.
            std::throw_with_nested(ContentError("Outer"));
        } catch (...) {
            wrapper = std::current_exception();
        }
    }
    // The pointer keeps both errors alive after their catch blocks; the inner one comes out.
    EXPECT_THROW(ExceptionUtils::PreserveStackTrace(wrapper), FormatError);
}

}  // namespace
}  // namespace switchback
