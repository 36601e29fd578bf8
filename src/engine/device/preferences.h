#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace switchback {

class FileSystem;
struct JsonValue;

/// Small values that outlive a run, kept in one JSON file. Every change is written at once. A damaged file is logged
/// and read as empty; a failed write is logged and tried again with the next change or Save. An entry that is neither
/// an int nor a text (a fraction, a number too large, a list) spoils only itself: it reads as missing to both getters,
/// though `HasKey` sees it, and it is written back as it was found until it is replaced. One beyond the range of a
/// double is written back as the largest double of its sign.
class Preferences {
public:
    /// The name of the device's preferences file in its data directory.
    static constexpr const char* FileName = "preferences.json";

    Preferences(std::shared_ptr<FileSystem> files, std::string path);

    bool HasKey(const std::string& key);
    /// A key that holds another kind of value reads as missing.
    int GetInt(const std::string& key, int fallback = 0);
    std::string GetString(const std::string& key, const std::string& fallback = "");

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteAll();

    /// Writes whatever is not on disk yet.
    void Save();

private:
    /// The third kind is an entry that the getters cannot read, kept for writing back.
    using Value = std::variant<int, std::string, std::shared_ptr<const JsonValue>>;
    using ValueMap = std::map<std::string, Value>;

    template <class T>
    T Get(const std::string& key, const T& fallback);
    void Set(const std::string& key, Value value);
    void SaveChange();
    ValueMap& Values();
    ValueMap ReadFile() const;

    std::shared_ptr<FileSystem> _files;
    std::string _path;
    std::optional<ValueMap> _values;  ///< Read at first use, when there is a log to complain to.
    bool _hasUnsavedChanges = false;
};

/// The current device's preferences.
Preferences& CurrentPreferences();

}  // namespace switchback
