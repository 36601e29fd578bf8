/*
 * Keeps two independent queues of clip sets, for footsteps and for landings, and gives the clips
 * of the winning set to the matching audio source whenever an offer is made or withdrawn. Playing
 * then needs no look at the queues: a step event from the animator or a call to PlayLandSFX plays
 * from what the source holds.
 */
#include "navigation/ground/footstep_source_sfx.h"

#include "engine/animator/animator.h"
#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "foundation/containers/priority_queue.h"
#include "foundation/sound/audio_source_plus.h"

namespace switchback {

class FootstepSourceSFX::PrioritySFX : public IPriorityQueueItemStruct<PrioritySFX> {
public:
    // Holds the set's identity weakly, so an offer neither copies the clips nor keeps them alive.
    PrioritySFX(int priority, const AudioClipSet& audioClips)
        : _priority(priority), _audioClips(audioClips.Identity()) {}

    int Priority() const { return _priority; }
    /// Null once the set is gone, with the ground or water that offered it.
    const AudioClipSet::List* AudioClips() const { return _audioClips.lock().get(); }

private:
    int _priority;
    std::weak_ptr<const AudioClipSet::List> _audioClips;
};

/// The sets on offer for one of the two sounds. Every change hands the winner to the sound's source.
class FootstepSourceSFX::Offers {
public:
    void Register(const AudioClipSet& clips, int priority, const Ref<AudioSourcePlus>& source) {
        for (const PrioritySFX& offer : _queue) {
            // Compares addresses, not clips. A repeated offer is dropped even if its priority
            // differs. A lapsed offer yields null, so it cannot be mistaken for a new set at the
            // same address.
            if (offer.AudioClips() == &clips.Clips()) {
                return;
            }
        }
        _queue.Add({priority, clips});
        HandWinnerTo(source);
    }

    void Unregister(const AudioClipSet& clips, const Ref<AudioSourcePlus>& source) {
        Remove(&clips.Clips());
        // Runs even when nothing matched, which is how lapsed offers are cleared away.
        HandWinnerTo(source);
    }

private:
    void Remove(const AudioClipSet::List* clips) {
        // Goes backwards, so that a removal shifts only items already visited: taking out 2 of 0
        // to 3 moves 3 into its place.
        for (int i = _queue.Count() - 1; i >= 0; --i) {
            if (_queue[i].AudioClips() == clips) {
                _queue.RemoveAt(i);
            }
        }
    }

    void HandWinnerTo(const Ref<AudioSourcePlus>& source) {
        // Must come first, because a lapsed offer would give a null list to dereference below.
        Remove(nullptr);
        if (source) {
            // The queue keeps its winner last. The source gets a copy of the list, so a later
            // change to the set reaches it only with the next offer or withdrawal; with no offers
            // left it gets an empty list.
            source->AudioClips = _queue.Count() > 0 ? *_queue.Last().AudioClips() : AudioClipSet::List();
        }
    }

    PriorityQueue<PrioritySFX> _queue;
};

void FootstepSourceSFX::AnimationEventListener::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("AudioSourcePlus", AudioSourcePlus);
}

void FootstepSourceSFX::AnimationEventListener::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Step", this, &AnimationEventListener::Step);
}

void FootstepSourceSFX::AnimationEventListener::Step() {
    if (AudioSourcePlus) {
        AudioSourcePlus->PlayRandomized();
    }
}

// Both queues exist from construction, so offers may arrive before OnCreate.
FootstepSourceSFX::FootstepSourceSFX()
    : _priorityFootstepSFX(std::make_unique<Offers>()), _priorityLandingSFX(std::make_unique<Offers>()) {}

// Defined here because destroying the queues needs the complete Offers class.
FootstepSourceSFX::~FootstepSourceSFX() = default;

void FootstepSourceSFX::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_landingAudioSourcePlus", _landingAudioSourcePlus);
    field("_footstepsAudioSourcePlus", _footstepsAudioSourcePlus);
}

void FootstepSourceSFX::RegisterFootstepSFX(const AudioClipSet& audioClips, int priority) {
    _priorityFootstepSFX->Register(audioClips, priority, _footstepsAudioSourcePlus);
}

void FootstepSourceSFX::UnregisterFootstepSFX(const AudioClipSet& audioClips) {
    _priorityFootstepSFX->Unregister(audioClips, _footstepsAudioSourcePlus);
}

void FootstepSourceSFX::RegisterLandingSFX(const AudioClipSet& landingAudioClips, int priority) {
    _priorityLandingSFX->Register(landingAudioClips, priority, _landingAudioSourcePlus);
}

void FootstepSourceSFX::UnregisterLandingSFX(const AudioClipSet& audioClips) {
    _priorityLandingSFX->Unregister(audioClips, _landingAudioSourcePlus);
}

void FootstepSourceSFX::PlayLandSFX() {
    if (_landingAudioSourcePlus) {
        _landingAudioSourcePlus->PlayRandomized();
    }
}

void FootstepSourceSFX::OnCreate() {
    // The animator may sit on a child, and the listener goes on that same object. A listener that
    // is already there is reused, as a second would play each step twice, but its source is set
    // anew.
    if (const auto animator = Owner().FindInChildren<Animator>()) {
        // The copy of a live character comes with its listener.
        const auto copied = animator->Owner().Find<AnimationEventListener>();
        (copied ? copied : animator->Owner().Attach<AnimationEventListener>())->AudioSourcePlus =
            _footstepsAudioSourcePlus;
    }
}

}  // namespace switchback
