#pragma once

#include "navigation/navigators/agent_navigator.h"
#include "world/characters/game_character.h"

namespace switchback {

/// The body of every hiker and worker.
class NPCCharacter : public GameCharacterWith<AgentNavigator> {};

}  // namespace switchback
