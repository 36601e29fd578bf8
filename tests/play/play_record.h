#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace switchback {

class IUnlockable;

/// Notes, as a game goes on, when things were unlocked and who has been seen doing its job.
class PlayRecord {
public:
    /// Needs a loaded level.
    PlayRecord();

    /// Call every frame.
    void Take();

    bool IsEverythingOpen() const { return _locked.empty(); }
    /// In seconds of game time, ascending.
    const std::vector<double>& UnlockTimes() const { return _unlockTimes; }
    double LongestWaitForAnUnlock() const;
    /// The activities, camps, recycle points and workers that have done nothing yet.
    std::vector<std::string> Idlers() const;

private:
    struct Job {
        std::string holder;
        std::function<bool()> isBeingDone;
    };

    template <class T, class Check>
    void Expect(Check makeCheck);

    std::vector<Ref<IUnlockable>> _locked;
    std::vector<double> _unlockTimes;
    std::vector<Job> _jobsNotSeen;
};

}  // namespace switchback
