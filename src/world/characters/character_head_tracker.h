#pragma once

#include "engine/scene/component.h"
#include "navigation/animation/visibility_trigger_handler.h"

namespace switchback {

class CharacterHeadAnimation;
class GameCharacter;

/// Chooses what a character looks at: the thing that it is using, or else the most eye-catching marked point nearby.
class CharacterHeadTracker : public Component, public IVisibilityTriggerHandler {
public:
    /// The game time of the first search.
    static constexpr float DelayAfterLevelLoad = 3.0f;

    void Fields(FieldVisitor& field) override;

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void OnInteractionChanged();
    void OnCinematicModeChanged(bool isInCinematicMode);

    void Search();
    Ref<Transform> FindMostEyeCatching() const;
    void LookAt(const Ref<Transform>& target);

    Ref<CharacterHeadAnimation> _characterHeadAnimation;  ///< Without it the tracker does nothing.

    Ref<GameCharacter> _crewmateCharacter;
    double _nextTryFindTargetTime = DelayAfterLevelLoad;  ///< Infinite while searching is suspended.
    bool _sleep = false;
};

}  // namespace switchback
