/*
 * Passes links and files to a launcher that the subclass chooses. Open lets through only accepted
 * links, OpenFile shapes a path, and both end in Launch, which either starts xdg-open or records
 * the text.
 */
#include "engine/device/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/device/user_locale.h"

namespace switchback {
namespace {

bool IsWebOrMailLink(const std::string& link) {
    // A Locale without a name lowers `I` to `i`. Under Turkish rules `MAILTO:` would get a dotless
    // i and be refused.
    const std::string lowerCase = Locale().ToLower(link);
    return (lowerCase.starts_with("http://") || lowerCase.starts_with("https://") ||
            lowerCase.starts_with("mailto:")) &&
           std::none_of(link.begin(), link.end(), [](unsigned char byte) { return std::iscntrl(byte) != 0; });
}

}  // namespace

bool LinkOpener::Open(const std::string& link) {
    return IsWebOrMailLink(link) && Launch(link);
}

bool LinkOpener::OpenFile(const std::string& path) {
    // A bare relative path could be taken for an option or a link.
    return Launch(path.starts_with('/') ? path : "./" + path);
}

bool DesktopLinkOpener::Launch(const std::string& link) {
    CollectFinishedOpeners();
    std::string program = "xdg-open";
    std::string argument = link;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // Success means only that the program started. The id is kept so that a later Launch can
    // collect the finished process.
    _runningOpeners.push_back(process);
    return true;
}

void DesktopLinkOpener::CollectFinishedOpeners() {
    // waitpid gives 0 while the process still runs. A collected process, or one that cannot be
    // waited for, leaves the list.
    std::erase_if(_runningOpeners, [](int process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

bool RecordingLinkOpener::Launch(const std::string& link) {
    _openedLinks.push_back(link);
    return true;
}

}  // namespace switchback
