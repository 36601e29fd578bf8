/*
 * Decides whether a loaded save is recent enough to use, and carries out single upgrade steps. For
 * a step, BeginUpgrade compares versions, then Upgrade fills the step from the JSON, lets it
 * change the profile and stamps the new version, which the next step is compared against.
 */
#include "game/profile/game_profile_migration.h"

#include "engine/device/utf8.h"
#include "foundation/text/version_utils.h"
#include "game/boot/version_infos.h"
#include "game/game.h"
#include "game/profile/game_profile.h"

namespace switchback {
namespace {

constexpr const char* OldestReadableVersion = "0.1";
constexpr int CharactersPerLogLine = 1024;

void LogInPieces(std::string_view text) {
    if (text.empty()) {
        LogInfo("<empty>");
    }
    while (!text.empty()) {
        std::string_view rest = text;
        // Counting characters rather than bytes keeps a multi-byte character from being split
        // between two log lines. A byte that does not decode counts as one, so the loop moves on.
        // A text of 2500 ASCII characters is logged as 1024, 1024 and 452.
        for (int i = 0; i < CharactersPerLogLine && !rest.empty(); ++i) {
            if (!Utf8::TakeCharacter(rest)) {
                rest.remove_prefix(1);
            }
        }
        LogInfo(text.substr(0, text.size() - rest.size()));
        text = rest;
    }
}

}  // namespace

bool GameProfileMigration::CheckAndResolve(const GameProfile& profile, const std::string& jsonText) {
    const std::string version = profile.Version.value_or("");
    Game::Log("Checking save version '" + version + "' ...");
    // A missing version and an empty one both end here; only the message tells them apart.
    if (version.empty()) {
        LogInPieces(jsonText);
        throw GameProfileMigrationException(std::string("Save version is ") + (profile.Version ? "empty" : "null"));
    }
    // The oldest version itself still passes, as only lower ones compare below 0.
    if (VersionUtils::Compare(version, OldestReadableVersion) < 0) {
        LogInfo("Save version too old for migration: \"" + version + "\"");
        return false;
    }
    return true;
}

bool GameProfileMigration::BeginUpgrade(const GameProfile& profile, const char* targetVersion) {
    // An upgrade is due when profile < target <= build. For target 1.2, a 1.1 profile in a 1.3
    // build qualifies; a 1.2 profile or a 1.1 build does not.
    if (VersionUtils::Compare(profile.Version.value_or(""), targetVersion) >= 0 ||
        VersionUtils::Compare(VersionInfos::Version(), targetVersion) < 0) {
        return false;
    }
    Game::Log(fmt::format("START Upgrading version '{}' -> '{}'...", profile.Version.value_or(""), targetVersion));
    return true;
}

void GameProfileMigration::Upgrade(GameProfile& profile, const std::string& jsonText, const char* targetVersion) {
    FromJson(jsonText, *this, "The save");
    Resolve(profile);
    Game::Log(fmt::format("END Upgrading version '{}' -> '{}'...", profile.Version.value_or(""), targetVersion));
    // This comes last, so the log above still shows the old version, and a step that throws leaves
    // the profile unstamped.
    profile.Version = targetVersion;
}

}  // namespace switchback
