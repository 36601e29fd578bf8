/*
 * Turns the names of animator parameters and states into integer constants at compile time, so
 * code can pass an int without hashing a string at run time. The constants hold no other state,
 * and being `inline` they can be included from many sources without clashing.
 */
#pragma once

#include "engine/animator/name_hash.h"

/// The parameters and states of the game's own animators.
namespace switchback::AnimatorHash {

// The string is what is hashed, not the identifier. Renaming a parameter or state in an animator
// therefore means changing the string here.
inline constexpr int Activated = NameHash("Activated");
inline constexpr int Blend = NameHash("Blend");
inline constexpr int Charge = NameHash("Charge");
inline constexpr int Checking = NameHash("Checking");
inline constexpr int Die = NameHash("Die");
inline constexpr int Display = NameHash("Display");
inline constexpr int Empty = NameHash("Empty");
// `Ground`, `Charge` and `Roll` are also field names in `CharacterActionAnimations`. Equal strings
// hash alike, so its `GetInfo` finds items for these constants too.
inline constexpr int Ground = NameHash("Ground");
inline constexpr int Hide = NameHash("Hide");
inline constexpr int Hit = NameHash("Hit");
inline constexpr int Idle = NameHash("Idle");
inline constexpr int IsMining = NameHash("IsMining");
inline constexpr int IsMoving = NameHash("IsMoving");
inline constexpr int Move = NameHash("Move");
inline constexpr int MoveSpeed = NameHash("MoveSpeed");
inline constexpr int MiningSpeed = NameHash("MiningSpeed");
inline constexpr int Press = NameHash("Press");
inline constexpr int Roll = NameHash("Roll");
inline constexpr int Show = NameHash("Show");
inline constexpr int Speed = NameHash("Speed");
inline constexpr int StrafingX = NameHash("StrafingX");
inline constexpr int StrafingZ = NameHash("StrafingZ");
inline constexpr int Twist = NameHash("Twist");
inline constexpr int Unlock = NameHash("Unlock");

}  // namespace switchback::AnimatorHash
