/*
 * Replaces the steering of the player's body on ice with a velocity that follows it late. On each
 * update the handler checks whether the player controls the body and switches the navigator's own
 * motion off or on when that changes. While sliding, it damps the kept velocity towards the
 * steered one and hands the result to the navigator.
 */
#include "world/terrain/slippy_ground.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "navigation/navigators/character_navigator.h"
#include "world/characters/game_character.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

/// Keeps a sliding body on the ground.
constexpr float DownwardSpeed = 5.0f;

}  // namespace

class SlippyGround::Handler : public GroundBehaviourHandler<SlippyGround> {
public:
    explicit Handler(SceneObject& character)
        : _character(character.Find<GameCharacter>()), _navigator(character.Find<CharacterNavigator>()) {}

    void OnEnter(SlippyGround& /*ground*/) override { SetSliding(IsPlayer()); }
    void OnExit(const Ref<SlippyGround>& /*ground*/) override { SetSliding(false); }

    void OnUpdate(SlippyGround& ground) override {
        // Control may pass to or from the body while it stands here.
        SetSliding(IsPlayer());
        if (_isSliding) {
            Slide(ground._slipTime);
        }
    }

private:
    bool IsPlayer() const { return _character && GamePlayer::IsPlayer(*_character); }

    void SetSliding(bool isSliding) {
        // Called on every update, but the exchange yields the previous state, so the steps below
        // run only when it changes.
        if (std::exchange(_isSliding, isSliding) == isSliding || !_navigator) {
            return;
        }
        _navigator->SetIgnoreMotion(isSliding);
        if (isSliding) {
            const bool comesFromIce = Time::FrameCount() <= _exitFrame + 1;
            _inertiaVelocity = comesFromIce ? Vectors::Zero : _navigator->ActualVelocity();
        } else {
            // The damping carries this from frame to frame; cleared here, it cannot push the next
            // slide.
            _inertiaAcceleration = Vectors::Zero;
            _exitFrame = Time::FrameCount();
        }
    }

    void Slide(float slipTime) {
        Vector3 steered;
        // With no path to follow, the target is to stand still, and the body glides to a stop.
        if (_navigator->IsMoving()) {
            steered = Normalized(_navigator->NextMoveCorner() - _navigator->Position()) * _navigator->ActualMoveSpeed();
        }
        // Closes in on the steered velocity in about slipTime seconds, with no limit on the
        // change. _inertiaAcceleration is its running state and has to survive between calls.
        _inertiaVelocity =
            SmoothDamp(_inertiaVelocity, steered, _inertiaAcceleration, slipTime, Infinity, Time::Delta());
        // A jump that ends on the ice hands the steering back.
        _navigator->SetIgnoreMotion(true);
        // Only the horizontal part of the inertia is used.
        _navigator->SetVelocity({_inertiaVelocity.x, -DownwardSpeed, _inertiaVelocity.z});
    }

    Ref<GameCharacter> _character;
    Ref<CharacterNavigator> _navigator;
    Vector3 _inertiaVelocity;
    Vector3 _inertiaAcceleration;
    long _exitFrame = 0;
    bool _isSliding = false;
};

void SlippyGround::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_slipTime", _slipTime);
}

std::unique_ptr<IGroundBehaviourHandler> SlippyGround::CreateHandler(SceneObject& character) {
    return std::make_unique<Handler>(character);
}

}  // namespace switchback
