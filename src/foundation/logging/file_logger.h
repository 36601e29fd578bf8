#pragma once

#include <string>

#include "engine/scene/log.h"
#include "foundation/scene/singleton.h"

namespace switchback {

/// While enabled, copies every message of the log to a text file and to an HTML page in the data directory.
/// The files only ever grow.
class FileLogger : public Singleton<FileLogger> {
public:
    static constexpr const char* PlayerLogsName = "/Player.log";
    static constexpr const char* EditorLogsName = "/Editor.log";
    static constexpr const char* PlayerHtmlLogsName = "/Player.html";
    static constexpr const char* EditorHtmlLogsName = "/Editor.html";

    void Fields(FieldVisitor& field) override;
    bool UseDontDestroyOnLoad() const override { return true; }
    /// Ahead of everything else, so that the messages of start-up are caught.
    int StepOrder() const override { return -10000; }

    /// An authoring tool is editing rather than playing.
    static bool IsEditorLog();

    static std::string PlayerLogsPath();
    static std::string EditorLogsPath();
    static std::string PlayerHtmlLogsPath();
    static std::string EditorHtmlLogsPath();
    static std::string LogsPath() { return IsEditorLog() ? EditorLogsPath() : PlayerLogsPath(); }
    static std::string HtmlLogsPath() { return IsEditorLog() ? EditorHtmlLogsPath() : PlayerHtmlLogsPath(); }

    // These all tell whether there was such a file.
    static bool OpenLogs(const std::string& path);
    static bool OpenPlayerLogs() { return OpenLogs(PlayerLogsPath()); }
    static bool OpenPlayerHtmlLogs() { return OpenLogs(PlayerHtmlLogsPath()); }
    static bool OpenEditorLogs() { return OpenLogs(EditorLogsPath()); }
    static bool OpenEditorHtmlLogs() { return OpenLogs(EditorHtmlLogsPath()); }
    static bool DeleteLogs(const std::string& path);
    static bool DeletePlayerLogs();
    static bool DeleteEditorLogs();

    /// Logs two messages of each kind.
    static void TestLog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(const LogMessage& message) const;

    bool _logEditorLogs = false;
};

}  // namespace switchback
