#pragma once

#include <map>
#include <optional>

#include "sim/autoplayer/errands.h"
#include "sim/autoplayer/thumb.h"
#include "sim/autoplayer/walker.h"

namespace switchback {

/// Plays the game as a keen newcomer would: it may look at anything, but acts only by touching the screen.
class Autoplayer {
public:
    /// Call once per frame while a level is loaded.
    void Play();

private:
    bool DismissMenu();
    void ChooseErrand(Vector3 position);
    /// Without this, far-off chores would wait for ever, and hikers with them.
    void WeighNeglect(std::vector<Errand>& errands);
    void RunErrand(Vector3 position);
    void GiveUp();

    Thumb _thumb;
    Walker _walker;

    std::optional<Errand> _errand;
    double _deadline = 0;
    bool _hasArrived = false;
    double _nextChoiceTime = 0;
    double _nextTapTime = 0;
    std::map<Ref<Object>, double> _waitingSince;
    std::map<Ref<Object>, double> _shunnedUntil;  ///< Errands that failed.
};

}  // namespace switchback
