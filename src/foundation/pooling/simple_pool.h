#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace switchback {

/// Keeps plain objects for reuse. They come back as they were released: resetting them is up to the user.
template <class T>
class SimplePool {
public:
    SimplePool() = default;
    explicit SimplePool(int preloadCount) { Preload(preloadCount); }

    /// How many objects wait for reuse.
    int Count() const { return static_cast<int>(_stack.size()); }

    void Preload(int count) {
        for (int i = 0; i < count; ++i) {
            _stack.push_back(std::make_shared<T>());
        }
    }

    /// The object released last, or a new one.
    std::shared_ptr<T> Get() {
        if (_stack.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<T> item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    void Release(std::shared_ptr<T> item) { _stack.push_back(std::move(item)); }

private:
    std::vector<std::shared_ptr<T>> _stack;
};

}  // namespace switchback
