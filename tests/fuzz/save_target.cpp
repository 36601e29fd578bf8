#include "engine/device/device.h"
#include "engine/device/gzip.h"
#include "engine/scene/scene.h"
#include "fuzz/sandbox.h"
#include "fuzz/targets.h"
#include "game/game.h"
#include "game/profile/game_profile.h"

namespace switchback {
namespace {

/// Enough for everything in a level to start once it is made and bound.
constexpr int FramesToPlay = 4;
/// The shipped mountain is built over several frames; the small level in one.
constexpr int MostFramesToLoad = 600;

enum class Level { Small, Mountain };

bool IsRunning() {
    return Game::HasInstance() && Game::Instance().State() == Game::StateType::Running && GameLevel::Current();
}

/// It has refused the save, or found it too old or too new.
bool HasStopped() {
    using enum Game::StateType;
    return Game::HasInstance() && Game::Instance().State() != Loading && Game::Instance().State() != Running;
}

/// Steps until the game runs in a level, and a little more; false when it never does.
bool PlayUntilRunning(Sandbox& sandbox) {
    for (int frame = 0; frame < MostFramesToLoad && !IsRunning() && !HasStopped(); ++frame) {
        sandbox.Step(1);
    }
    sandbox.Step(FramesToPlay);
    return IsRunning();
}

void StartGame(Sandbox& sandbox, Level level) {
    sandbox.Restart();
    if (level == Level::Small) {
        Content::Provide("levels/Mountain.json",
                         R"({"template": "templates/testing/saved_things", "name": "Mountain"})");
    }
    Scene::Load("scenes/main");
    if (!PlayUntilRunning(sandbox)) {
        throw std::logic_error("A new game does not start: " + sandbox.TakeException());
    }
}

void MakeOnlySave(std::string_view bytes) {
    FileSystem& files = *CurrentDevice().files;
    for (const std::string& path : GameProfile::GetFilePaths()) {
        files.Remove(path);
    }
    const bool isPacked = bytes.starts_with("\x1F\x8B");
    files.Write(Path::Join(GameProfile::DirectoryPath(), "profile_20240501085959000"),
                isPacked ? bytes : Gzip::Compress(bytes));
}

/// Reads the save, binds it to a level made anew, plays a moment and saves again.
void RestoreAndSave(Level level, std::string_view bytes) {
    // Loading the main scene takes far longer than a save, so one game serves until a save stops it.
    static Level running = Level::Small;
    Sandbox& sandbox = Sandbox::Get();
    if (!IsRunning() || running != level) {
        StartGame(sandbox, level);
        running = level;
    }
    MakeOnlySave(bytes);
    std::shared_ptr<GameProfile> profile;
    if (!IsAccepted([&] { GameProfile::LoadFile(profile, /*migrate=*/true); })) {
        return;
    }

    DestroyNow(GameLevel::Current()->Owner());
    sandbox.TakeException();
    IsAccepted([] { Game::Instance().LoadProfile(); });
    if (!PlayUntilRunning(sandbox)) {
        return;
    }

    Game::Instance().SaveProfile(/*force=*/true);
    GameProfile::LoadFile(profile, GameProfile::GetFilePaths().front(), /*migrate=*/true);
    if (const std::string exception = sandbox.TakeException(); !exception.empty()) {
        throw std::logic_error("The save was accepted, and then: " + exception);
    }
}

}  // namespace

void FuzzSave(std::string_view bytes) {
    RestoreAndSave(Level::Small, bytes);
}

void FuzzMountain(std::string_view bytes) {
    RestoreAndSave(Level::Mountain, bytes);
}

}  // namespace switchback
