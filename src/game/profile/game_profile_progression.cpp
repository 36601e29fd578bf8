/*
 * Saves flags under their names and finds them by the names' hashes, both by walking the list that
 * a subclass builds in Flags().
 */
#include "game/profile/game_profile_progression.h"

#include "engine/assets/fields.h"

namespace switchback {

std::size_t GameProfileProgression::HashOf(std::string_view name) {
    return std::hash<std::string_view>()(name);
}

void GameProfileProgression::Fields(FieldVisitor& field) {
    for (const Flag& flag : Flags()) {
        // The list is temporary, but `value` is a reference, so loading writes straight into the
        // subclass's member.
        field(flag.name, flag.value);
    }
}

bool GameProfileProgression::GetIsDone(std::size_t hash) const {
    // Flags() is not const because it hands out writable references; here the flag is only read.
    return const_cast<GameProfileProgression*>(this)->Find(hash);
}

bool& GameProfileProgression::Find(std::size_t hash) {
    for (const Flag& flag : Flags()) {
        if (HashOf(flag.name) == hash) {
            return flag.value;
        }
    }
    throw KeyNotFoundError(TypeName(typeid(*this)) + " has no such flag.");
}

}  // namespace switchback
