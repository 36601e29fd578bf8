#include "world/terrain/force_character_respawn_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "world/characters/game_character.h"
#include "world/player/game_player.h"
#include "world/player/interactor_extender.h"

namespace switchback {
namespace {

/// While a level is being entered, the player may still be standing anywhere.
constexpr long GraceFrames = 2;

}  // namespace

void ForceCharacterRespawnTrigger::OnCreate() {
    _awakeFrameCount = Time::FrameCount();
}

void ForceCharacterRespawnTrigger::OnTriggerEnter(Collider& other) {
    if (Time::FrameCount() - _awakeFrameCount <= GraceFrames) {
        return;
    }
    const Ref<GameCharacter> character = other.Owner().Find<GameCharacter>();
    if (character && InteractorExtender::IsPlayer(*character)) {
        Game::Instance().Player()->Respawn(/*fadeScreen=*/true);
    }
}

}  // namespace switchback
