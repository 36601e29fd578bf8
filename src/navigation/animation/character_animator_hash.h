/*
 * Turns the animator's names into integer ids at compile time, so that code passes constants
 * instead of strings. Parameters and states share one namespace and one type, so the compiler
 * cannot catch a state passed where a parameter is expected. Each string has to match the name
 * used in the animator controller exactly; a misspelt one still compiles.
 */
#pragma once

#include "engine/animator/name_hash.h"

/// The parameters, states and tags of the characters' animator.
namespace switchback::CharacterAnimatorHash {

inline constexpr int Accurate1 = NameHash("Accurate1");
inline constexpr int Accurate2 = NameHash("Accurate2");
inline constexpr int Accurate3 = NameHash("Accurate3");
inline constexpr int AccurateHold = NameHash("AccurateHold");
inline constexpr int Action = NameHash("Action");
inline constexpr int ActionHold = NameHash("ActionHold");
// Set by CharacterAnimation::Stop when an action is broken off, and reset by Play before the next
// one.
inline constexpr int ActionInterrupt = NameHash("ActionInterrupt");
inline constexpr int ActionSpeed = NameHash("ActionSpeed");
inline constexpr int Aerial = NameHash("Aerial");
inline constexpr int AerialHold = NameHash("AerialHold");
// The counterpart of ActionInterrupt, for a Stop that is no interruption.
inline constexpr int ActionEnd = NameHash("ActionEnd");
inline constexpr int Blank = NameHash("Blank");
inline constexpr int CastHold = NameHash("CastHold");
inline constexpr int Charge = NameHash("Charge");
inline constexpr int Dash = NameHash("Dash");
inline constexpr int Die = NameHash("Die");
inline constexpr int Fall = NameHash("Fall");
inline constexpr int FallRecover = NameHash("FallRecover");
inline constexpr int Ground = NameHash("Ground");
inline constexpr int GroundHold = NameHash("GroundHold");
inline constexpr int GroundSlope = NameHash("GroundSlope");
inline constexpr int Heavy1 = NameHash("Heavy1");
inline constexpr int Heavy2 = NameHash("Heavy2");
inline constexpr int Heavy3 = NameHash("Heavy3");
inline constexpr int HeavyHold = NameHash("HeavyHold");
inline constexpr int Hurt = NameHash("Hurt");
// CharacterAnimation only reads this one, to decide whether Stop has an action to end.
inline constexpr int IsActing = NameHash("IsActing");
inline constexpr int IsFalling = NameHash("IsFalling");
// Doubles as the record of a hold: IsHoldingAction reads it back from the animator instead of
// keeping a copy.
inline constexpr int IsHoldingAction = NameHash("IsHoldingAction");
inline constexpr int IsMoving = NameHash("IsMoving");
inline constexpr int IsParagliding = NameHash("IsParagliding");
inline constexpr int IsSitting = NameHash("IsSitting");
inline constexpr int IsStunned = NameHash("IsStunned");
inline constexpr int IsTurning = NameHash("IsTurning");
inline constexpr int Jump = NameHash("Jump");
inline constexpr int JumpAttack = NameHash("JumpAttack");
inline constexpr int JumpBack = NameHash("JumpBack");
inline constexpr int JumpOrientation = NameHash("JumpOrientation");
inline constexpr int Light1 = NameHash("Light1");
inline constexpr int Light2 = NameHash("Light2");
inline constexpr int Light3 = NameHash("Light3");
inline constexpr int LightHold = NameHash("LightHold");
// Runs from 0 for walking to 1 for running.
inline constexpr int MoveLerp = NameHash("MoveLerp");
// Holds the speed after scaling and multipliers, so it can differ from the target's own speed.
inline constexpr int MoveSpeed = NameHash("MoveSpeed");
inline constexpr int Roll = NameHash("Roll");
inline constexpr int Spawn = NameHash("Spawn");
inline constexpr int Spin = NameHash("Spin");
// Used for steps after the first; the plain name is the opening state.
inline constexpr int SpinChannel = NameHash("SpinChannel");
inline constexpr int SpinHold = NameHash("SpinHold");
inline constexpr int ThrowItem = NameHash("ThrowItem");
inline constexpr int ThrowMagic = NameHash("ThrowMagic");
inline constexpr int ThrowMagicChannel = NameHash("ThrowMagicChannel");
inline constexpr int UseItem = NameHash("UseItem");
inline constexpr int UseItemChannel = NameHash("UseItemChannel");
inline constexpr int UseMagic = NameHash("UseMagic");
inline constexpr int UseMagicChannel = NameHash("UseMagicChannel");

}  // namespace switchback::CharacterAnimatorHash
