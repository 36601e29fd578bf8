#pragma once

#include <map>

#include "navigation/navigators/character_movement_navigator.h"
#include "world/characters/game_character.h"

namespace switchback {

class BuoyantCharacter;
class JumpCharacter;

/// A body that the player can control. It meets the world's colliders: it lands, pushes other bodies aside, bounces
/// off walls, swims and jumps.
class GameCharacterMovement : public GameCharacterWith<CharacterMovementNavigator> {
public:
    using ColliderTable = std::map<Ref<Collider>, Ref<GameCharacterMovement>>;

    /// Every such body from its start to its destruction, by its capsule.
    static const ColliderTable& ColliderToCharacters();

    // On the body's own object, and attached when missing.
    BuoyantCharacter& GetBuoyantCharacter() const;
    JumpCharacter& GetJumpCharacter() const;

    bool CanBePushed() const { return _canBePushed; }
    void SetCanBePushed(bool canBePushed) { _canBePushed = canBePushed; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCollided(const CharacterCollision& collision);
    void OnGroundContact();
    bool TryPush(const CharacterCollision& collision);
    /// The impulse, if any, with which the body comes off what it ran into.
    std::optional<Vector3> Rebound(const CharacterCollision& collision) const;

    GetOrAdd<BuoyantCharacter> _buoyantCharacter;
    GetOrAdd<JumpCharacter> _jumpCharacter;
    Ref<Collider> _listedCollider;
    long _latestImpulseFrame = -1;
    bool _canBePushed = true;
};

}  // namespace switchback
