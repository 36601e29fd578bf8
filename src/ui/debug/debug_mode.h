#pragma once

#include <string>

namespace switchback {

/// A developer's switch with a few numbered positions, remembered in the preferences.
class DebugMode {
public:
    DebugMode(std::string key, int count) : _key(std::move(key)), _count(count) {}

    /// Always one of the positions, whatever is stored.
    int Value() const;
    void SetValue(int value);
    operator int() const { return Value(); }

    /// Moves on to the next position, and from the last to the first.
    void Toggle();

private:
    std::string PreferenceKey() const { return "DebugMode." + _key; }

    std::string _key;
    int _count;
};

}  // namespace switchback
