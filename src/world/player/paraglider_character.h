#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class AudioClip;
class AudioSourcePlus;
class PlayerCharacter;

/// Opens a glider when the player is high in the air with a finger on the joystick, until either ends.
class ParagliderCharacter : public Component {
public:
    /// It does not open with ground nearer than this.
    static constexpr float MinHeight = 2.0f;
    static constexpr float DownwardSpeed = 2.0f;

    static constexpr Vector3 HideRotation{-90.0f, 0.0f, 0.0f};
    static constexpr Vector3 ShowRotation = Vectors::Zero;
    static constexpr Vector3 HideScale = Vectors::Zero;
    static constexpr Vector3 ShowScale = Vectors::One;

    void Fields(FieldVisitor& field) override;

    bool IsParagliding() const { return _isParagliding; }
    void SetIsParagliding(bool isParagliding);

    /// The body's speed multiplier while it glides.
    float MoveSpeedMultiplier() const { return _moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float multiplier) { _moveSpeedMultiplier = multiplier; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool HasLanded() const;
    bool ShouldOpen() const;
    void PlayOpeningSound();
    void AnimateGlider();
    void ShowLandingMarker(bool isShown);

    Ref<Transform> _paragliderPivotTransform;
    Ref<AudioSourcePlus> _audioSourcePlus;
    std::vector<std::shared_ptr<AudioClip>> _openParagliderAudioClips;
    Ref<SceneObject> _landingUIObject;

    Ref<PlayerCharacter> _playerCharacter;
    bool _isParagliding = false;
    float _moveSpeedMultiplier = 1.0f;
};

}  // namespace switchback
