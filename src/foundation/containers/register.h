#pragma once

#include <unordered_set>

namespace switchback {

/// A flag that stays up for as long as anybody claims it.
class Register {
public:
    bool IsOccupied() const { return !_ids.empty(); }
    operator bool() const { return IsOccupied(); }

    /// True when `id` had no claim yet.
    bool Add(int id) { return _ids.insert(id).second; }
    /// True when `id` had a claim.
    bool Remove(int id) { return _ids.erase(id) > 0; }

    /// Makes or gives up the claim of `id`. True when that changed `IsOccupied`.
    bool Set(bool value, int id) {
        const bool wasOccupied = IsOccupied();
        if (value) {
            Add(id);
        } else {
            Remove(id);
        }
        return IsOccupied() != wasOccupied;
    }

private:
    std::unordered_set<int> _ids;
};

}  // namespace switchback
