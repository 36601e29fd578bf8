#pragma once

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/levels/normal_level.h"
#include "support/engine_test.h"

namespace switchback {

class GamePlayer;

/// Runs the real main scene, with its player, camera, interface and services, on a small level of the test's own.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Starts the game and steps until the player has entered the level and the screen is clear. `level` states what
    /// differs from tests/content/templates/testing/level.json, as any instance does:
    ///
    ///     StartGame(R"({"NormalLevel": {"_camps": ["Camp"]}, "children": [{"name": "Camp", "template": "..."}]})");
    void StartGame(std::string level = "{}");
    /// Saves as closing the window does, and starts the game again in a new engine, on the same level.
    void SaveAndRestartGame();

    /// The steps of `StartGame`, for tests of what happens in between.
    void ProvideLevel(std::string level = "{}");
    static void LoadMainScene();
    void WaitUntilPlayable();

    static NormalLevel& Level() { return *NormalLevel::Current(); }
    static GamePlayer& Player() { return *Game::Instance().Player(); }

    /// The first `T` on or under the object at this path from the level's root, active or not.
    template <class T>
    static Ref<T> InLevel(std::string_view path = ".") {
        return Level().Owner().FindChild(path)->FindInChildren<T>(Inactive::Include);
    }

    static Vector3 PlayerPosition();
    static void WarpPlayer(const Vector3& position);
    static int Money();
    static void GiveMoney(int amount);

    bool HasLogged(std::string_view text) const;

private:
    std::string _level;
};

}  // namespace switchback
