/*
 * Looks up layers by name and combines them into masks. The index functions go through `IndexOf`,
 * which keeps what the layer table answered in a cache per engine. The masks are put together from
 * those indexes on each call. Several masks build on others, so a layer added to
 * `MaskObstaclePhysicPit` also reaches `MaskObstaclePhysicAll` and the masks that use it.
 */
#include "foundation/scene/layer.h"

#include "engine/scene/per_engine.h"

namespace switchback::Layer {
namespace {

/// A string literal as a template argument, which gives each name a cache of its own.
template <std::size_t Size>
struct LayerName {
    // Not explicit, so that the literal in `IndexOf<"UI">` can become a template argument. `Size`
    // counts the closing zero, which is copied too: "UI" has a size of 3, and `text` can be used
    // as an ordinary C string.
    constexpr LayerName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    // Has to be public, since a class type can be a template argument only if its members are.
    // Equal texts make equal arguments, so two uses of one name share the same `IndexOf`.
    char text[Size]{};
};

template <LayerName Name>
int IndexOf() {
    // Being local to the template, this is a different type for each name, which is what keeps the
    // caches apart. The index is read when the cache is made and does not follow later changes to
    // the layer table.
    struct Cache {
        int index = Layers::Index(Name.text);
    };
    return PerEngine<Cache>().index;
}

template <LayerName... Names>
LayerMask MaskOf() {
    // Folding with `|` needs at least one name; an empty list does not compile. Two names with the
    // indexes 5 and 9 give a mask of just those two layers.
    return (LayerMask::Of(IndexOf<Names>()) | ...);
}

}  // namespace

int Default() {
    return IndexOf<"Default">();
}
int TransparentFX() {
    return IndexOf<"TransparentFX">();
}
int CharacterPhysicDefault() {
    return IndexOf<"CharacterPhysic.Default">();
}
int CharacterPhysicPassCharacter() {
    return IndexOf<"CharacterPhysic.PassCharacter">();
}
int CharacterPhysicPassCharacterPitObstacle() {
    return IndexOf<"CharacterPhysic.PassCharacterPitObstacle">();
}
int CharacterPhysicPassPitObstacle() {
    return IndexOf<"CharacterPhysic.PassPitObstacle">();
}
int CharacterPhysicPassLowObstacle() {
    return IndexOf<"CharacterPhysic.PassLowObstacle">();
}
int CharacterPhysicPassAll() {
    return IndexOf<"CharacterPhysic.PassAll">();
}
int ObstaclePhysicPit() {
    return IndexOf<"ObstaclePhysic.Pit">();
}
int ObstaclePhysicLow() {
    return IndexOf<"ObstaclePhysic.Low">();
}
int ObstaclePhysicHigh() {
    return IndexOf<"ObstaclePhysic.High">();
}
int HitEffectPhysic() {
    return IndexOf<"HitEffectPhysic">();
}
int FXPhysic() {
    return IndexOf<"FXPhysic">();
}
int EnvironmentReflection() {
    return IndexOf<"Environment.Reflection">();
}
int Overlay() {
    return IndexOf<"Overlay">();
}
int UI() {
    return IndexOf<"UI">();
}
int UICinematic() {
    return IndexOf<"UI.Cinematic">();
}
int TerrainGround() {
    return IndexOf<"Terrain.Ground">();
}
int CharacterSight() {
    return IndexOf<"CharacterSight">();
}
int CharacterHitEffectTrigger() {
    return IndexOf<"CharacterHitEffectTrigger">();
}

LayerMask MaskCharacterPhysic() {
    // Adds two layers to the three of the narrower mask, so a layer added there is included here
    // as well.
    return MaskCharacterPhysicNoPassCharacter() | MaskOf<"CharacterPhysic.PassAll", "CharacterPhysic.PassCharacter">();
}
LayerMask MaskCharacterPhysicNoPassCharacter() {
    return MaskOf<"CharacterPhysic.Default", "CharacterPhysic.PassPitObstacle", "CharacterPhysic.PassLowObstacle">();
}
LayerMask MaskCharacterPhysicLootableFX() {
    // "LootablePhysic" has no index function of its own, so callers reach it only through this
    // mask.
    return MaskCharacterPhysic() | MaskOf<"LootablePhysic", "FXPhysic">();
}
LayerMask MaskObstaclePhysicPit() {
    return MaskOf<"ObstaclePhysic.Pit">();
}
LayerMask MaskObstaclePhysicLowHigh() {
    return MaskOf<"ObstaclePhysic.Low", "ObstaclePhysic.High">();
}
LayerMask MaskObstaclePhysicHigh() {
    return MaskOf<"ObstaclePhysic.High">();
}
LayerMask MaskObstaclePhysicPitLow() {
    return MaskOf<"ObstaclePhysic.Pit", "ObstaclePhysic.Low">();
}
LayerMask MaskObstaclePhysicAll() {
    return MaskObstaclePhysicPit() | MaskObstaclePhysicLowHigh();
}
LayerMask MaskTerrainGround() {
    return MaskOf<"Terrain.Ground">();
}
LayerMask MaskTerrainGroundObstaclePhysicAll() {
    return MaskTerrainGround() | MaskObstaclePhysicAll();
}
LayerMask MaskCharacterHitEffectTrigger() {
    return MaskOf<"CharacterHitEffectTrigger">();
}
LayerMask MaskObstaclesAndEffects() {
    return MaskObstaclePhysicAll() | MaskCharacterHitEffectTrigger();
}
LayerMask MaskNavigationBuilding() {
    // Low and high obstacles count here but pits do not, unlike in
    // `MaskTerrainGroundObstaclePhysicAll`.
    return MaskTerrainGround() | MaskObstaclePhysicLowHigh() | MaskOf<"Terrain.Water", "NavMeshOnly">();
}
LayerMask MaskUIAll() {
    return MaskOf<"UI", "UI.Cinematic">();
}
LayerMask MaskUICinematic() {
    return MaskOf<"UI.Cinematic">();
}
LayerMask MaskHeadTrackingTarget() {
    return MaskOf<"HeadTrackingTarget">();
}

}  // namespace switchback::Layer
