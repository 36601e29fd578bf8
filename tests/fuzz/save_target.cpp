#include "engine/device/device.h"
#include "engine/device/gzip.h"
#include "engine/scene/scene.h"
#include "fuzz/sandbox.h"
#include "fuzz/targets.h"
#include "game/game.h"
#include "game/profile/game_profile.h"

namespace switchback {
namespace {

/// Enough for the level to be made and bound, and for everything in it to start.
constexpr int FramesToPlay = 4;

bool IsRunning() {
    return Game::HasInstance() && Game::Instance().State() == Game::StateType::Running;
}

void StartGame(Sandbox& sandbox) {
    sandbox.Restart();
    Content::Provide("levels/Mountain.json", R"({"template": "templates/testing/saved_things", "name": "Mountain"})");
    Scene::Load("scenes/main");
    sandbox.Step(FramesToPlay);
    if (!IsRunning()) {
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

}  // namespace

void FuzzSave(std::string_view bytes) {
    // Loading the main scene takes far longer than a save, so one game serves until a save stops it.
    Sandbox& sandbox = Sandbox::Get();
    if (!IsRunning()) {
        StartGame(sandbox);
    }
    MakeOnlySave(bytes);
    std::shared_ptr<GameProfile> profile;
    if (!IsAccepted([&] { GameProfile::LoadFile(profile, /*migrate=*/true); })) {
        return;
    }

    DestroyNow(GameLevel::Current()->Owner());
    sandbox.TakeException();
    IsAccepted([] { Game::Instance().LoadProfile(); });
    sandbox.Step(FramesToPlay);
    if (!IsRunning()) {
        return;
    }

    Game::Instance().SaveProfile(/*force=*/true);
    GameProfile::LoadFile(profile, GameProfile::GetFilePaths().front(), /*migrate=*/true);
    if (const std::string exception = sandbox.TakeException(); !exception.empty()) {
        throw std::logic_error("The save was accepted, and then: " + exception);
    }
}

}  // namespace switchback
