/*
 * Holds a plain set of shared animation clips, one for each gesture, which Fields shows to a
 * visitor by name. The pointers start out null, so a gesture that nothing fills in stays empty.
 */
#pragma once

#include <memory>

namespace switchback {

// A declaration is enough here, as a shared_ptr member may point to an incomplete type.
class AnimationClip;
class FieldVisitor;

/// The gestures that any character can play.
struct CharacterEmotes {
    void Fields(FieldVisitor& field);

    std::shared_ptr<AnimationClip> Idle;
    std::shared_ptr<AnimationClip> Exclamation01;
    std::shared_ptr<AnimationClip> Exclamation02;
    std::shared_ptr<AnimationClip> Exclamation03;
    std::shared_ptr<AnimationClip> Question01;
    std::shared_ptr<AnimationClip> Question02;
    std::shared_ptr<AnimationClip> Talk01;
    std::shared_ptr<AnimationClip> Talk02;
    std::shared_ptr<AnimationClip> Talk03;
    std::shared_ptr<AnimationClip> Cheer01;
    std::shared_ptr<AnimationClip> Cheer02;
    std::shared_ptr<AnimationClip> Clap01;
    std::shared_ptr<AnimationClip> Clap02;
    std::shared_ptr<AnimationClip> HandWave01;
    std::shared_ptr<AnimationClip> HandWave02;
    std::shared_ptr<AnimationClip> Horror01;
    std::shared_ptr<AnimationClip> Thankful01;
    std::shared_ptr<AnimationClip> Thinking01;
};

}  // namespace switchback
