#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace switchback {

/// A set of "/"-separated paths that knows their leading segments. Only hashes are kept, so two segments with one
/// hash count as the same. A final "/" makes no difference to a path.
class PathTrie {
public:
    struct Node {
        bool IsEndOfWord = false;
        std::unordered_map<std::int32_t, std::unique_ptr<Node>> Children;
    };

    PathTrie();

    void Insert(std::string_view path);
    /// Whether some stored path begins with these whole segments.
    bool StartsWith(std::string_view path) const;
    void Remove(std::string_view path);
    void Clear();

    /// Taken over the segment's UTF-16 units.
    static std::int32_t SegmentHash(std::string_view segment);

private:
    std::unique_ptr<Node> _root;
};

}  // namespace switchback
