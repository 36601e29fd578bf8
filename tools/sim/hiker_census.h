#pragma once

#include <map>

#include "engine/scene/ref.h"

namespace switchback {

class HikerAI;

/// Follows the hikers from arrival to departure.
class HikerCensus {
public:
    /// Call often: a hiker who comes and goes between two calls is missed.
    void Take();

    int Spawned() const { return _spawned; }
    int Left() const { return _spawned - static_cast<int>(_stays.size()); }
    int AtSummit() const { return _atSummit; }
    /// Seconds, also of a stay that still goes on.
    double LongestStay() const { return _longestStay; }

private:
    struct Stay {
        double arrival = 0;
        bool sawSummit = false;
    };

    std::map<Ref<HikerAI>, Stay> _stays;
    int _spawned = 0;
    int _atSummit = 0;
    double _longestStay = 0;
};

}  // namespace switchback
