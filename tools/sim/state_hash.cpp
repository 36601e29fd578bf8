/*
 * Boils the game state down to 16 hex digits. HashGameState writes the profile and then the values
 * of characters, hikers, items and props into one FieldWriter, and hashes the resulting JSON text.
 * A value added, dropped or moved in that sequence changes the digest, so compare only digests
 * made by the same code.
 */
#include "sim/state_hash.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "game/game.h"
#include "game/profile/game_profile.h"
#include "presentation/scenery/randomizers.h"
#include "world/characters/game_character.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"

namespace switchback {
namespace {

// 64-bit FNV-1a; the multiplication is meant to wrap around. The cast stops bytes from 0x80 up
// from being sign-extended where char is signed, which would alter the hash.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

void WritePose(const Component& component, FieldWriter& state) {
    state.Write(component.GetTransform().Position());
    state.Write(component.GetTransform().Rotation());
}

}  // namespace

std::string HashGameState() {
    FieldWriter state;
    if (Game::HasInstance()) {
        state.Write(Game::Instance().Profile());
    }
    for (const Ref<GameCharacter>& character : Scene::FindAll<GameCharacter>()) {
        WritePose(*character, state);
    }
    for (const Ref<HikerAI>& hiker : Scene::FindAll<HikerAI>()) {
        state.Write(hiker->State());
        state.Write(hiker->Stamina());
        state.Write(hiker->TrashCount());
    }
    for (const Ref<ItemObject>& item : Scene::FindAll<ItemObject>()) {
        WritePose(*item, state);
        // An item may have no data, so the reference is tested before its id is read.
        state.Write(item->Data() ? item->Data()->Id() : "");
        state.Write(item->Value());
    }
    // Not play, but drawn from the same seed, and just as bound to come out alike.
    for (const Ref<RandomizeProp>& prop : Scene::FindAll<RandomizeProp>(Inactive::Include)) {
        WritePose(*prop, state);
        state.Write(prop->GetTransform().LocalScale());
    }
    // Padded with zeros to a fixed width: 0x1f becomes 000000000000001f.
    return fmt::format("{:016x}", Fnv1a(state.Json()));
}

}  // namespace switchback
