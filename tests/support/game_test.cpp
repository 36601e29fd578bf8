/*
 * Brings up the whole game on a level that the test describes and offers short ways to its player,
 * money and log. The level file must be provided before the main scene is loaded, and frames are
 * then stepped until the player can act. The position and money helpers reach into the running
 * game, so they need a finished start.
 */
#include "support/game_test.h"

#include "app/types.h"
#include "game/data/data_count_table.h"
#include "navigation/navigators/navigator.h"
#include "ui/root/game_ui.h"
#include "world/characters/game_character_movement.h"
#include "world/items/item_data.h"
#include "world/player/game_player.h"

namespace switchback {

GameTest::GameTest() : EngineTest(RegisterAllTypes) {}

void GameTest::StartGame(std::string level) {
    ProvideLevel(std::move(level));
    LoadMainScene();
    WaitUntilPlayable();
}

void GameTest::SaveAndRestartGame() {
    // Both calls need the old engine, as the game saves through them; Restart then discards it.
    Engine::Current().SetPaused(true);
    Engine::Current().Quit();
    Restart();
    StartGame(_level);
}

void GameTest::ProvideLevel(std::string level) {
    // Kept without the keys added below, because SaveAndRestartGame sends it through here again.
    _level = level;
    std::string keys = R"("name": "Mountain")";
    // Only this exact opening is recognised, so a level with its own template has to name it
    // first.
    if (!level.starts_with(R"({"template")")) {
        keys += R"(, "template": "templates/testing/level")";
    }
    const bool hasKeys = level.find(':') != std::string::npos;
    // The keys go right behind the first brace. "{}" contains no colon and gets no comma, which
    // would otherwise stand before the closing brace.
    level.insert(level.find('{') + 1, hasKeys ? keys + "," : keys);
    Content::Provide("levels/Mountain.json", std::move(level));
}

void GameTest::LoadMainScene() {
    Scene::Load("scenes/main");
}

void GameTest::WaitUntilPlayable() {
    // IsLoaded comes first, so the interface is not asked for until there is a level.
    const auto isPlayable = [] { return GameLevel::IsLoaded() && GameUI::Instance().FadeScreenColor().a == 0.0f; };
    if (!RunUntil(isPlayable, 5)) {
        // Thrown because a failed ASSERT would leave only this function and let the test run on
        // without a level.
        throw std::runtime_error("The game did not get into its level.");
    }
}

Vector3 GameTest::PlayerPosition() {
    return Player().ControlledCharacter()->GetTransform().Position();
}

void GameTest::WarpPlayer(const Vector3& position) {
    GameCharacterMovement& body = *Player().ControlledCharacter();
    body.GetNavigator().WarpTo(position, body.GetTransform().Rotation(), /*samplePosition=*/false);
}

int GameTest::Money() {
    return Player().Inventory().Items().GetDataCount(Level().Data()->MoneyData());
}

void GameTest::GiveMoney(int amount) {
    Player().Inventory().AddItems(*Level().Data()->MoneyData(), amount);
}

bool GameTest::HasLogged(std::string_view text) const {
    return std::any_of(LogLines().begin(), LogLines().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace switchback
