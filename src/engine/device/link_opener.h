#pragma once

#include <string>
#include <vector>

namespace switchback {

/// Hands links to the user's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Opens only http, https and mailto links. False when the link was refused or nothing could open it.
    bool Open(const std::string& link);
    /// Shows a file that the game itself wrote. False when nothing could open it.
    bool OpenFile(const std::string& path);

protected:
    virtual bool Launch(const std::string& link) = 0;
};

/// Starts xdg-open with the link as its one argument; no shell reads it.
class DesktopLinkOpener final : public LinkOpener {
protected:
    bool Launch(const std::string& link) override;

private:
    void CollectFinishedOpeners();

    std::vector<int> _runningOpeners;  ///< Process ids.
};

/// Only remembers the links.
class RecordingLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

protected:
    bool Launch(const std::string& link) override;

private:
    std::vector<std::string> _openedLinks;
};

}  // namespace switchback
