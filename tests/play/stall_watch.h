#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace switchback {

/// Notes, frame by frame, how long each worker and each camp has had work in front of it without doing any of it.
/// Work that somebody else does in its place still counts as time it waited: a repairer whose tents the player always
/// mends first is idle all the same.
///
/// A cleaner has work while free litter lies about, a bin waits to be emptied or its own load has somewhere to go; a
/// loader while a shelf that a storage can stock has room and no other loader, or while it is hauling; a repairer while
/// a pitched tent of its camp is worn out; a camp while a tent is taken, or while a hiker waits there and a tent is
/// free.
class Camp;
class HikerAI;

class StallWatch {
public:
    /// Game seconds: a stall this long is plain to a player.
    static constexpr double Patience = 10 * 60;

    /// Needs a loaded level.
    StallWatch();

    /// Call every frame.
    void Take();

    /// Each holder that has gone `Patience` with work and nothing done since the last call, with what it waited for.
    std::vector<std::string> TakeStalls();

    /// The most time with work and none done that any holder has gathered, in game seconds, and who that was.
    std::pair<double, std::string> LongestWait() const;

private:
    struct Duty {
        std::string holder;
        std::function<bool()> hasWork;
        /// True in a frame in which the holder is seen at work. It may keep state of its own.
        std::function<bool()> isWorking;
        double workedAt = 0;      ///< Game time; at first the watch's start.
        double idleWithWork = 0;  ///< Seconds since then in which it had work.
        bool isReported = false;
    };

    template <class T, class Check>
    void Watch(Check makeDuty);
    void FindWaitingHikers();

    double _lastTake = 0;
    std::vector<Duty> _duties;
    std::vector<Ref<Camp>> _camps;
    std::vector<Ref<HikerAI>> _hikers;
    /// For each hiker who waits for a tent, the camp nearest to it.
    std::shared_ptr<std::vector<Ref<Camp>>> _campsWaitedAt = std::make_shared<std::vector<Ref<Camp>>>();
    std::vector<std::string> _stalls;
    std::pair<double, std::string> _longestWait;
};

}  // namespace switchback
