#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animation_clip.h"
#include "engine/animator/playback.h"
#include "engine/scene/component.h"

namespace switchback {

class Rig;

/// Plays single clips by name, without a controller. It poses after the animators, so its clips show on top of theirs.
/// A name that was never added is a `KeyNotFoundError`.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    bool HasClip(std::string_view name) const;
    /// Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void SetClipSpeed(std::string_view name, float speed);

    /// Fades to the start of a clip. One that does not loop holds its last pose until `Stop`.
    void CrossFade(std::string_view name, float seconds);
    void Stop() { _playbacks.clear(); }

    bool IsPlaying() const { return !_playbacks.empty(); }
    /// Whether this is the clip that was asked for last.
    bool IsPlaying(std::string_view name) const;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AnimationSystem;

    struct NamedClip {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };

    std::size_t IndexOf(std::string_view name) const;
    void Step(float seconds);

    std::vector<NamedClip> _clips;
    PlaybackStack _playbacks;
    std::unique_ptr<Rig> _rig;
};

}  // namespace switchback
