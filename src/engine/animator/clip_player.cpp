/*
 * Plays named clips on the objects below its own transform and fades from one to the next.
 * `AddClip` binds a clip to a rig made on first use, `CrossFade` pushes a playback and registers
 * the player with the animation system, and `Step` advances the playbacks, drops those that are
 * covered and poses the rig. Playbacks refer to clips by index, so entries of `_clips` are
 * replaced but not removed.
 */
#include "engine/animator/clip_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animator/animation_system.h"
#include "engine/animator/rig.h"

namespace switchback {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::ranges::find(_clips, name, &NamedClip::name) != _clips.end();
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        throw ArgumentError("There is no clip to add.");
    }
    if (!_rig) {
        _rig = std::make_unique<Rig>(GetTransform());
    }
    _rig->AddClip(clip);
    if (HasClip(name)) {
        // The entry keeps its index and its speed, so a playback of this name goes on with the new
        // clip.
        _clips[IndexOf(name)].clip = std::move(clip);
    } else {
        _clips.push_back({std::move(name), std::move(clip)});
    }
}

void ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    if (!std::isfinite(speed)) {
        throw ArgumentError("A clip's speed must be finite.");
    }
    _clips[IndexOf(name)].speed = speed;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    _playbacks.push_back({.source = IndexOf(name), .fadeSeconds = std::max(0.0f, seconds)});
    PerEngine<AnimationSystem>().Add(*this);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return IsPlaying() && _clips[_playbacks.back().source].name == name;
}

std::size_t ClipPlayer::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &NamedClip::name);
    if (found == _clips.end()) {
        throw KeyNotFoundError(fmt::format("The clip player of '{}' has no clip '{}'.", Name(), name));
    }
    return static_cast<std::size_t>(found - _clips.begin());
}

void ClipPlayer::Step(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    for (Playback& playback : _playbacks) {
        const NamedClip& named = _clips[playback.source];
        // A clip of 2 seconds at speed 3 plays 1.5 runs per second. One without length counts 1
        // run per second, whatever its speed.
        playback.Advance(seconds, named.clip->Length() > 0.0f ? named.speed / named.clip->Length() : 1.0f);
    }
    _playbacks.erase(_playbacks.begin(), _playbacks.begin() + HiddenCount(_playbacks));

    std::vector<WeightedClip> shown;
    ForEachWeighted(_playbacks, [&](const Playback& playback, float weight) {
        shown.push_back({_clips[playback.source].clip.get(), playback.runs, playback.runsBefore, weight});
    });
    _rig->BeginAtCurrentPose();
    _rig->Override(shown, 1.0f);
    _rig->Apply();
    // The newest playback comes first, so clips that are fading out raise no events.
    shown.front().RaiseEvents(Owner());
}

}  // namespace switchback
