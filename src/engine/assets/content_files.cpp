/*
 * Finds content files by name and reads their bytes, first from those provided in memory, then
 * from a list of folders. The list is set up once per engine with the extra folders ahead of the
 * shipped one, so the first folder that has a file hides the same name in later ones.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/scene/engine.h"

namespace switchback {
namespace {

namespace fs = std::filesystem;

fs::path FindShippedContent() {
    std::error_code ignored;
    // Climbs from the executable: for /opt/game/bin/app it tries content under /opt/game/bin,
    // /opt/game, /opt and the root. If the link cannot be read, the path is empty, the loop is
    // skipped and "content" in the working directory is used.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "content", ignored)) {
            return folder / "content";
        }
    }
    return "content";
}

struct ContentFiles {
    ContentFiles() {
        const auto& extra = Engine::Current().Options().extraContentFolders;
        folders.assign(extra.begin(), extra.end());
        folders.push_back(FindShippedContent());
    }

    std::optional<fs::path> Locate(std::string_view file) const {
        // Joining an absolute path would replace the folder, and ".." could climb out of it. Any
        // "..", even inside a name like "a..b", is refused.
        const bool staysInside = !file.starts_with('/') && file.find("..") == std::string_view::npos;
        for (const fs::path& folder : folders) {
            if (std::error_code ignored; staysInside && fs::is_regular_file(folder / file, ignored)) {
                return folder / file;
            }
        }
        return std::nullopt;
    }

    std::vector<fs::path> folders;
    std::map<std::string, std::string, std::less<>> provided;
};

}  // namespace

bool Content::Exists(std::string_view file) {
    const ContentFiles& files = PerEngine<ContentFiles>();
    return files.provided.contains(file) || files.Locate(file);
}

std::string Content::Read(std::string_view file) {
    const ContentFiles& files = PerEngine<ContentFiles>();
    if (const auto found = files.provided.find(file); found != files.provided.end()) {
        return found->second;
    }
    // A file that was not found becomes an empty path, which fails to open and so ends in the
    // error below.
    const std::ifstream stream(files.Locate(file).value_or(""), std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}: there is no such content file", file));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder) {
    const ContentFiles& files = PerEngine<ContentFiles>();
    // The set sorts the names and merges a file found in several folders.
    std::set<std::string> found;
    for (const fs::path& root : files.folders) {
        std::error_code ignored;
        // With the error code, a root that lacks this folder gives an empty range and does not
        // throw.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) {
                found.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    for (const auto& [file, bytes] : files.provided) {
        // Joining with an empty name adds a slash, so "levels" matches "levels/a.json" but not
        // "levels2/a.json".
        if (file.starts_with((fs::path(folder) / "").generic_string())) {
            found.insert(file);
        }
    }
    return {found.begin(), found.end()};
}

void Content::Provide(std::string file, std::string bytes) {
    PerEngine<ContentFiles>().provided.insert_or_assign(std::move(file), std::move(bytes));
}

}  // namespace switchback
