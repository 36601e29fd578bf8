/*
 * Two tables pair each field's name with a pointer to that member, and loading and both lookups
 * walk them instead of naming every field again. `Items` holds the actions that carry a ratio and
 * a pause flag, `PlainClips` the bare clips. `GetInfo` searches by hash and `GetClip` by name, and
 * neither changes the struct.
 */
#include "navigation/animation/character_action_animations.h"

#include "engine/animator/animation_clip.h"
#include "engine/assets/fields.h"
#include "navigation/animation/character_animator_hash.h"

namespace switchback {
namespace {

using Actions = CharacterActionAnimations;

// One table row. The hash is computed from the same string as the name, so the two cannot drift
// apart.
template <class T>
struct Member {
    constexpr Member(std::string_view fieldName, T Actions::*pointer)
        : name(fieldName), id(NameHash(fieldName)), field(pointer) {}

    std::string_view name;
    int id;
    T Actions::*field;
};

// A new `Item` field needs a row here; without one it is neither loaded nor found.
constexpr Member<Actions::Item> Items[] = {
    {"LightHold", &Actions::LightHold},
    {"Light1", &Actions::Light1},
    {"Light2", &Actions::Light2},
    {"Light3", &Actions::Light3},
    {"HeavyHold", &Actions::HeavyHold},
    {"Heavy1", &Actions::Heavy1},
    {"Heavy2", &Actions::Heavy2},
    {"Heavy3", &Actions::Heavy3},
    {"AccurateHold", &Actions::AccurateHold},
    {"Accurate1", &Actions::Accurate1},
    {"Accurate2", &Actions::Accurate2},
    {"Accurate3", &Actions::Accurate3},
    {"SpinHold", &Actions::SpinHold},
    {"Spin", &Actions::Spin},
    {"GroundHold", &Actions::GroundHold},
    {"Ground", &Actions::Ground},
    {"AerialHold", &Actions::AerialHold},
    {"Aerial", &Actions::Aerial},
    {"ThrowMagic", &Actions::ThrowMagic},
    {"UseMagic", &Actions::UseMagic},
    {"ThrowItem", &Actions::ThrowItem},
    {"UseItem", &Actions::UseItem},
    {"Jump", &Actions::Jump},
    {"JumpAttack", &Actions::JumpAttack},
    {"JumpBack", &Actions::JumpBack},
    {"Roll", &Actions::Roll},
    {"Dash", &Actions::Dash},
    {"Charge", &Actions::Charge},
};

constexpr Member<std::shared_ptr<AnimationClip>> PlainClips[] = {
    {"CastHold", &Actions::CastHold},
    {"SpinChannel", &Actions::SpinChannel},
    {"ThrowMagicChannel", &Actions::ThrowMagicChannel},
    {"UseMagicChannel", &Actions::UseMagicChannel},
    {"UseItemChannel", &Actions::UseItemChannel},
};

}  // namespace

// Returned by reference for ids without an item, so it has static lifetime. Its clip is null, and
// its ratio is 1 where a default `Item` has 0.5.
const CharacterActionAnimations::Item CharacterActionAnimations::Empty{nullptr, 1.0f};

void CharacterActionAnimations::Item::Fields(FieldVisitor& field) {
    field("Clip", Clip);
    field("Ratio", Ratio);
    field("PauseProceduralAnimations", PauseProceduralAnimations);
}

void CharacterActionAnimations::Fields(FieldVisitor& field) {
    // `this->*` applies the row's member pointer to this object, so the visitor gets the field
    // itself and can fill it.
    for (const auto& item : Items) {
        field(item.name, this->*item.field);
    }
    for (const auto& clip : PlainClips) {
        field(clip.name, this->*clip.field);
    }
}

const CharacterActionAnimations::Item& CharacterActionAnimations::GetInfo(int id) const {
    // The channels are bare clips without a row in `Items`, so the search below would give them
    // `Empty`. `CastHold` has no case here and does get `Empty`.
    switch (id) {
        case CharacterAnimatorHash::SpinChannel:
            return Spin;
        case CharacterAnimatorHash::ThrowMagicChannel:
            return ThrowMagic;
        case CharacterAnimatorHash::UseMagicChannel:
            return UseMagic;
        case CharacterAnimatorHash::UseItemChannel:
            return UseItem;
        default:
            break;
    }
    for (const auto& item : Items) {
        if (item.id == id) {
            return this->*item.field;
        }
    }
    return Empty;
}

std::shared_ptr<AnimationClip> CharacterActionAnimations::GetClip(std::string_view name) const {
    // Compares the names themselves, not their hashes. Here a channel gives its own clip:
    // "SpinChannel" returns `SpinChannel`, while `GetInfo` with its hash returns the item `Spin`.
    for (const auto& item : Items) {
        if (item.name == name) {
            // May be null as well, when the field exists but has no clip, so null does not prove
            // that the name is unknown.
            return (this->*item.field).Clip;
        }
    }
    for (const auto& clip : PlainClips) {
        if (clip.name == name) {
            return this->*clip.field;
        }
    }
    return nullptr;
}

}  // namespace switchback
