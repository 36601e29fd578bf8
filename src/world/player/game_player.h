#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/scene/event_handler.h"
#include "world/items/player_inventory.h"

namespace switchback {

class ActionRange;
class CarryCharacter;
class GameCharacterMovement;
class IInteractor;
class PlayerCharacter;

/// The player, as opposed to the body that the player controls. It passes movement orders on to that body, owns the
/// inventory, and brings the body back to the last safe spot when it is lost.
class GamePlayer : public Component, public IInventoryProvider {
public:
    struct GameProfile {
        GameProfile();

        void Fields(FieldVisitor& field);

        std::shared_ptr<DataCountTable<ItemData>> Items;
    };

    /// The body of the game's player. Empty while there is no game, no player or no body.
    static Ref<GameCharacterMovement> ControlledBody();

    // Whether the thing belongs to the controlled body. All are false while there is no game.
    static bool IsPlayer(const IInteractor& interactor);
    static bool IsPlayer(const Collider& collider);
    static bool IsPlayer(const ActionRange& actionRange);
    static bool IsPlayer(const CarryCharacter& carryCharacter);

    /// Raised once the body is back at the safe spot, before it is shown again.
    static EventHandler<GamePlayer>& PlayerRespawned();

    void Fields(FieldVisitor& field) override;

    /// From here on the inventory keeps its counts in this record.
    void LoadProfile(std::shared_ptr<GameProfile> profile);
    /// Nothing of the player's changes with time away.
    void FastForwardData(int /*elapsedSeconds*/) {}

    const Ref<GameCharacterMovement>& ControlledCharacter() const { return _controlledCharacter; }
    /// Going from one body to another makes the two fade out and trade places.
    void SetControlledCharacter(const Ref<GameCharacterMovement>& character);
    bool HasControlledCharacter() const { return _controlledCharacter.IsAlive(); }
    bool IsSwappingCharacters() const { return _swapCharacterRoutineHandle.IsRunning(); }

    /// A finger is on the joystick, even if it does not push.
    bool MoveInputHeld() const { return _moveInputHeld; }
    void SetMoveInputHeld(bool isHeld) { _moveInputHeld = isHeld; }
    /// Setting this stops the body, which then takes no orders until it is cleared.
    bool DisableMoveInput() const { return _disableMoveInput; }
    void SetDisableMoveInput(bool disable);

    /// `direction` is in world space and up to 1 long. A short one only turns the body.
    void InputMove(Vector3 direction);
    void InputStop();

    /// Hides the move behind a fade of the screen, or else of the body. Asking during a respawn joins that one.
    RoutineHandle Respawn(bool fadeScreen);
    Vector3 RespawnPosition() const { return _respawnPosition; }

    PlayerInventory& Inventory() override { return _inventory; }
    /// That of the controlled body, which must be an inventory provider.
    Ref<Transform> CollectTransform() const override;
    bool CanCollectPickableItem() const override { return true; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsOnSafeGround() const;
    void SampleRespawnPosition();
    Routine RespawnBody(bool fadeScreen);

    void TakeControlOf(const Ref<GameCharacterMovement>& character);
    Routine SwapTo(Ref<GameCharacterMovement> character, RoutineHandle earlierSwap);

    Curve _joystickMagnitudeToSpeedRamp = Curve::Constant(0.0f, 1.0f, 1.0f);
    Ref<PlayerCharacter> _playerCharacter;

    std::shared_ptr<GameProfile> _profile;
    PlayerInventory _inventory{*this};
    Ref<GameCharacterMovement> _controlledCharacter;
    RoutineHandle _swapCharacterRoutineHandle;
    bool _moveInputHeld = false;
    bool _disableMoveInput = false;

    Vector3 _respawnPosition;
    double _latestSamplePositionForRespawnPositionTime = -Infinity;
    RoutineHandle _respawnRoutineHandle;
};

}  // namespace switchback
