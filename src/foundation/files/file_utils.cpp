/*
 * Reads and writes whole files through the current device's file system. What takes a `fileName`
 * is first joined to the data directory, while a `path` goes through as given. Text is read by way
 * of `ReadText`, which drops a byte order mark; tagged files skip that step, so their bytes are
 * compared and returned as stored.
 */
#include "foundation/files/file_utils.h"

#include "engine/device/device.h"
#include "foundation/text/string_utils.h"

namespace switchback {
namespace {

FileSystem& Files() {
    return *CurrentDevice().files;
}

std::string PersistentPath(const std::string& fileName) {
    return Path::Join(CurrentDevice().dataDirectory, fileName);
}

std::string ReadText(const std::string& path) {
    using StringUtils::ByteOrderMark;
    const std::string bytes = Files().ReadAll(path);
    return bytes.substr(bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

}  // namespace

void detail::SaveTaggedFile(const std::string& fileName, const std::string& tag, const std::string& payload) {
    // The null byte ends the tag, so that tag "Foo" does not match a file tagged "FooBar". A tag
    // must hold no null itself.
    Files().Write(PersistentPath(fileName), tag + '\0' + payload);
}

std::optional<std::string> detail::LoadTaggedFile(const std::string& fileName, const std::string& tag) {
    const std::string bytes = Files().ReadAll(PersistentPath(fileName));
    return bytes.starts_with(tag + '\0') ? std::optional(bytes.substr(tag.size() + 1)) : std::nullopt;
}

namespace FileUtils {

std::vector<std::string> Load(const std::string& path) {
    const std::string text = ReadText(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // "\r\n" counts as one break, and a break at the very end adds no empty line:
        // "a\r\n\r\nb\n" gives "a", "" and "b". Without a final break, `start` passes the size and
        // the loop ends.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void Save(const std::string& path, std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    Files().Write(path, text);
}

bool Exists(const std::string& fileName) {
    return Files().FileExists(PersistentPath(fileName));
}

void SavePersistentDataPathFile(const std::string& fileName, const std::string& content) {
    Files().Write(PersistentPath(fileName), content);
}

bool TryLoadFromPersistentDataPathFile(const std::string& fileName, std::string& content) {
    // An empty file also empties `content`, so only the result tells it from a missing one.
    const bool exists = Exists(fileName);
    content = exists ? ReadText(PersistentPath(fileName)) : std::string();
    return exists;
}

void DeleteFile(const std::string& fileName) {
    Files().Remove(PersistentPath(fileName));
}

}  // namespace FileUtils
}  // namespace switchback
