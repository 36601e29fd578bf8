#pragma once

#include "engine/scene/layers.h"

/// The layers that the game's code knows by name. One that the layer table lacks has the index -1 and is in no mask.
namespace switchback::Layer {

int Default();
int TransparentFX();
int CharacterPhysicDefault();
int CharacterPhysicPassCharacter();
int CharacterPhysicPassCharacterPitObstacle();
int CharacterPhysicPassPitObstacle();
int CharacterPhysicPassLowObstacle();
int CharacterPhysicPassAll();
int ObstaclePhysicPit();
int ObstaclePhysicLow();
int ObstaclePhysicHigh();
int HitEffectPhysic();
int FXPhysic();
int EnvironmentReflection();
int Overlay();
int UI();
int UICinematic();
int TerrainGround();
int CharacterSight();
int CharacterHitEffectTrigger();

LayerMask MaskCharacterPhysic();
LayerMask MaskCharacterPhysicNoPassCharacter();
LayerMask MaskCharacterPhysicLootableFX();
LayerMask MaskObstaclePhysicPit();
LayerMask MaskObstaclePhysicLowHigh();
LayerMask MaskObstaclePhysicHigh();
LayerMask MaskObstaclePhysicPitLow();
LayerMask MaskObstaclePhysicAll();
LayerMask MaskTerrainGround();
LayerMask MaskTerrainGroundObstaclePhysicAll();
LayerMask MaskCharacterHitEffectTrigger();
LayerMask MaskObstaclesAndEffects();
LayerMask MaskNavigationBuilding();
LayerMask MaskUIAll();
LayerMask MaskUICinematic();
LayerMask MaskHeadTrackingTarget();

/// Only the low five bits of `layer` count.
constexpr bool IsLayerInMask(int layer, LayerMask layerMask) {
    return layerMask.Contains(layer & (Layers::Count - 1));
}

}  // namespace switchback::Layer
