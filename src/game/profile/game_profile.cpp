/*
 * Keeps the starting profile in per-engine storage, builds profiles from JSON and names the fields
 * that a save consists of. LoadJson fills a fresh profile through those fields and then, on
 * request, hands it with the raw text to the version check.
 */
#include "game/profile/game_profile.h"

#include "engine/scene/per_engine.h"
#include "game/profile/game_profile_migration.h"
#include "world/items/item_data.h"

namespace switchback {
namespace {

struct PlayerStart {
    Ref<GameProfile> profile;
};

}  // namespace

const Ref<GameProfile>& GameProfile::DefaultPlayerStart() {
    return PerEngine<PlayerStart>().profile;
}

void GameProfile::SetDefaultPlayerStart(const Ref<GameProfile>& profile) {
    PerEngine<PlayerStart>().profile = profile;
}

bool GameProfile::LoadJson(std::shared_ptr<GameProfile>& profile, const std::string& json, bool migrate) {
    // The caller's pointer gets a fresh object before parsing, so nothing of an earlier attempt
    // mixes into this one.
    profile = std::make_shared<GameProfile>();
    FromJson(json, *profile, "The save");
    // Without `migrate` the version is not looked at and the result is true. With it, a save that
    // is too old gives false, and one without a version throws.
    return !migrate || GameProfileMigration::CheckAndResolve(*profile, json);
}

void GameProfile::Fields(FieldVisitor& field) {
    // These strings are the keys in the saved JSON. Members can be renamed freely, but a changed
    // string no longer finds its value in existing saves.
    field("SaveDate", SaveDate);
    field("Version", Version);
    field("CurrentLevel", CurrentLevel);
    field("CurrentLevelMode", CurrentLevelMode);
    field("NextDaySaveDate", NextDaySaveDate);
    field("NumberOfDays", NumberOfDays);
    field("Player", Player);
    field("NormalLevels", NormalLevels);
    field("TutorialProgression", TutorialProgression);
    field("CommunityPopupShown", CommunityPopupShown);
    field("SurveyDone", SurveyDone);
    field("SurveyLastShowTime", SurveyLastShowTime);
    field("AppRatingRequestIteration", AppRatingRequestIteration);
    field("AppRatingRequestTimeLeft", AppRatingRequestTimeLeft);
}

std::shared_ptr<GameProfile> GameProfile::Copy() const {
    auto copy = std::make_shared<GameProfile>();
    CopyFields(*this, *copy);
    return copy;
}

}  // namespace switchback
