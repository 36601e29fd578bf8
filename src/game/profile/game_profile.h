#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/data/data_count_table.h"
#include "game/data/data_table.h"
#include "game/levels/game_level_data.h"
#include "game/levels/normal_level_data.h"
#include "game/levels/normal_level_profile.h"
#include "game/profile/game_profile_progression.h"
#include "game/profile/save_date.h"
#include "world/player/game_player.h"

namespace switchback {

/// Everything that is saved of a player's game. The saved objects of a level hold their records in here and keep them
/// up to date. It is a data asset so that content can describe the profile that a new game starts from.
///
/// A save file is this record as gzip-compressed JSON, named "profile_" and the UTC time of writing to the millisecond.
/// Nothing else in the save folder is a save, however it is named, and the game leaves it alone.
class GameProfile : public DataAsset {
public:
    struct StoreSettings {
        std::string path;  ///< Only its folder matters: no file of this name is written.
        bool isCompressed = true;
    };

    /// The first part of a save's name.
    static constexpr const char* FileName = "profile";
    /// The second part, the UTC time of writing: seventeen digits.
    static constexpr const char* StampFormat = "yyyyMMddHHmmssfff";
    static constexpr int MaxFileCount = 10;

    /// The profile that a new game starts from.
    static const Ref<GameProfile>& DefaultPlayerStart();
    static void SetDefaultPlayerStart(const Ref<GameProfile>& profile);

    static StoreSettings SaveSettings();
    static std::string DirectoryPath();
    /// Whether a plain file of the save folder with this name is a save: "profile_" and the seventeen digits of a time.
    static bool IsSaveName(std::string_view name);
    /// Clears away what an interrupted save left behind.
    static void InitializeStore();

    /// Whether there is at least one save.
    static bool FileExists();
    /// Of the saves, newest first.
    static std::vector<std::string> GetFilePaths();
    /// Only a save is deleted. A failure is only logged.
    static void DeleteFile(const std::string& fileName);

    /// Writes a new save and then prunes the oldest. A failure is logged and harms no earlier save.
    static bool SaveFile(const GameProfile& profile);
    /// Writes one file, relative to the save folder, and prunes nothing.
    static bool SaveFile(const GameProfile& profile, const std::string& path, bool isCompressed);

    /// Takes the newest save that reads, and throws the newest one's error when none does. With `migrate`, false
    /// means that the save is too old to use. `profile` is the last one tried even when this throws.
    static bool LoadFile(std::shared_ptr<GameProfile>& profile, bool migrate);
    /// Reads one file, compressed or not.
    static bool LoadFile(std::shared_ptr<GameProfile>& profile, const std::string& path, bool migrate);
    static bool LoadJson(std::shared_ptr<GameProfile>& profile, const std::string& json, bool migrate);

    void Fields(FieldVisitor& field) override;
    /// A deep copy.
    std::shared_ptr<GameProfile> Copy() const;

    bool IsValid() const { return SaveDate.Ticks > 0; }
    bool IsBlank() const { return SaveDate.Ticks == 0; }

    switchback::SaveDate SaveDate;       ///< UTC.
    std::optional<std::string> Version;  ///< Of the application that last loaded the profile.
    DataIdReference<GameLevelData> CurrentLevel;
    GameLevelMode CurrentLevelMode = GameLevelMode::Normal;
    switchback::SaveDate NextDaySaveDate;  ///< The local noon at which the next day is counted.
    int NumberOfDays = 0;
    std::shared_ptr<GamePlayer::GameProfile> Player = std::make_shared<GamePlayer::GameProfile>();
    DataTable<NormalLevelData, NormalLevel::GameProfile> NormalLevels;
    switchback::TutorialProgression TutorialProgression;
    bool CommunityPopupShown = false;
    bool SurveyDone = false;
    switchback::SaveDate SurveyLastShowTime;  ///< UTC; no reminder comes while it is unset.
    int AppRatingRequestIteration = 0;        ///< No rating is asked for while this is below 1.
    float AppRatingRequestTimeLeft = 0.0f;    ///< Real seconds of play.
};

/// A trait for debug views: specialise it for the records that they should unfold.
template <class Record>
inline constexpr bool ShowGameProfileAttribute = false;

}  // namespace switchback
