/*
 * Keeps paths as a tree of hash maps, one level per segment: insertion, lookup and removal each
 * peel a segment off the front of a `string_view` and step down by its hash. Nodes come from a
 * shared pool and go back to it when their branch is dropped. The pool hands a node out just as it
 * came in, so a node must be returned with no children and its end mark down.
 */
#include "foundation/containers/path_trie.h"

#include <unicode/unistr.h>

#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

using Node = PathTrie::Node;

/// Spare nodes, shared by all tries.
class NodePool {
public:
    NodePool() { _nodes.reserve(InitialRoom); }

    std::unique_ptr<Node> Get() {
        if (_nodes.empty()) {
            return std::make_unique<Node>();
        }
        std::unique_ptr<Node> node = std::move(_nodes.back());
        _nodes.pop_back();
        return node;
    }

    void Release(std::unique_ptr<Node> node) {
        if (_nodes.size() < MostKept) {
            _nodes.push_back(std::move(node));
        }
    }

private:
    static constexpr std::size_t InitialRoom = 10;
    static constexpr std::size_t MostKept = 10000;

    std::vector<std::unique_ptr<Node>> _nodes;
};

/// Takes the first segment, with its "/", off `path` and returns its hash.
std::int32_t TakeSegment(std::string_view& path) {
    // With no "/" left, `find` gives npos and the whole rest is the segment; the `min` keeps the
    // cut inside the text. "a/b" leaves "b", while "b" and "b/" both leave nothing.
    const std::string_view segment = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(segment.size() + 1, path.size()));
    return PathTrie::SegmentHash(segment);
}

/// True when `path` was stored below `node`.
bool RemoveBelow(Node& node, std::string_view path) {
    if (path.empty()) {
        return std::exchange(node.IsEndOfWord, false);
    }
    const auto child = node.Children.find(TakeSegment(path));
    if (child == node.Children.end() || !RemoveBelow(*child->second, path)) {
        return false;
    }
    // A node goes once it neither ends a path nor leads to one: removing "a/b" also drops "a"
    // unless "a" is stored or has other children. `StartsWith` relies on this, as it takes the
    // mere presence of a node for a stored path.
    if (!child->second->IsEndOfWord && child->second->Children.empty()) {
        PerEngine<NodePool>().Release(std::move(child->second));
        node.Children.erase(child);
    }
    return true;
}

void ClearNode(Node& node) {
    for (auto& [hash, child] : node.Children) {
        ClearNode(*child);
        PerEngine<NodePool>().Release(std::move(child));
    }
    node.Children.clear();
    node.IsEndOfWord = false;
}

}  // namespace

PathTrie::PathTrie() : _root(PerEngine<NodePool>().Get()) {}

void PathTrie::Insert(std::string_view path) {
    Node* node = _root.get();
    while (!path.empty()) {
        std::unique_ptr<Node>& child = node->Children[TakeSegment(path)];
        if (!child) {
            child = PerEngine<NodePool>().Get();
        }
        node = child.get();
    }
    node->IsEndOfWord = true;
}

bool PathTrie::StartsWith(std::string_view path) const {
    const Node* node = _root.get();
    while (!path.empty()) {
        const auto child = node->Children.find(TakeSegment(path));
        if (child == node->Children.end()) {
            return false;
        }
        node = child->second.get();
    }
    return true;
}

void PathTrie::Remove(std::string_view path) {
    RemoveBelow(*_root, path);
}

void PathTrie::Clear() {
    ClearNode(*_root);
}

std::int32_t PathTrie::SegmentHash(std::string_view segment) {
    const auto units = icu::UnicodeString::fromUTF8(segment);
    std::uint32_t hash = 0;
    for (std::int32_t i = 0; i < units.length(); ++i) {
        // Unsigned, so that overflow wraps. "a" is unit 97 and gives 97 + 97 * 65536 = 6357089.
        const std::uint32_t unit = units[i];
        hash = hash * 31U + (unit | unit << 16U);
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace switchback
