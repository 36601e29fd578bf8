#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/frame_clock.h"

namespace switchback {

/// Steps the routines, in the order they were started. Internal to the engine: see routine.h.
class Scheduler {
public:
    Scheduler();

    /// An empty `owner` ties the routine to nothing.
    RoutineHandle Start(Routine routine, Ref<SceneObject> owner, Segment segment);
    bool IsRunning(RoutineHandle handle) const;
    void Kill(RoutineHandle handle);
    void KillAll(const SceneObject& owner);
    /// Ends the routines whose owner or subject has been destroyed.
    void EndOrphans();
    void KillEverything();

    void Run(Segment segment);
    Segment CurrentSegment() const { return _currentSegment; }

    /// The innermost routine that one is awaiting, or null when the subject of any on the way is gone.
    static Routine::promise_type* LiveLeaf(Routine::promise_type& root);
    /// Resumes until the routine pauses; false when it has ended.
    static bool Advance(Routine::promise_type& promise);

private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        Ref<SceneObject> owner;
        Segment segment;
        long pausedAt = 0;    ///< Frame, or physics step in that segment.
        double wakeTime = 0;  ///< On the clock that the current wait goes by.
        bool isStepping = false;
        bool hasEnded = false;
    };

    Entry* FindEntry(RoutineHandle handle) const;
    /// The innermost routine of an entry, or null when the owner or the subject of any of them is gone.
    static Routine::promise_type* LiveLeaf(const Entry& entry);
    bool IsDue(Entry& entry, const Suspension& wait);
    void Step(Entry& entry);
    static void End(Entry& entry);

    long Tick(Segment segment) const;
    double TimeOf(Segment segment, const Suspension& wait) const;

    const FrameClock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;  ///< Sorted by id.
    std::uint64_t _lastId = 0;
    Segment _currentSegment = Segment::Frame;
};

}  // namespace switchback
