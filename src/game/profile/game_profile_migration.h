#pragma once

#include <concepts>
#include <string>

#include "engine/assets/fields.h"
#include "game/data/game_resources.h"

namespace switchback {

class GameProfile;

/// A save does not say which version wrote it.
class GameProfileMigrationException : public Error {
public:
    using Error::Error;
};

/// Names the version that a migration step upgrades a profile to. It is a trait, so a subclass does not inherit it:
///
///     template <>
///     inline constexpr const char* GameProfileMigrationVersionAttribute<MoveCoinsToWallet> = "1.2";
template <class TMigration>
inline constexpr const char* GameProfileMigrationVersionAttribute = nullptr;

/// One step in upgrading an older save. Its fields are filled from the save's JSON, so it can read keys and shapes
/// that the profile no longer has; migration_tables.h has holders for old tables.
class GameProfileMigration {
public:
    virtual ~GameProfileMigration() = default;

    /// The check that every loaded profile passes. False when it is too old to be upgraded.
    static bool CheckAndResolve(const GameProfile& profile, const std::string& jsonText);

    /// Runs the step `T` if the profile is older than its version and this build is not. Call steps oldest first.
    template <std::derived_from<GameProfileMigration> T>
    static void CheckAndResolve(GameProfile& profile, const std::string& jsonText) {
        const char* const targetVersion = GameProfileMigrationVersionAttribute<T>;
        if (targetVersion && BeginUpgrade(profile, targetVersion)) {
            T().Upgrade(profile, jsonText, targetVersion);
        }
    }

    virtual void Fields(FieldVisitor& /*field*/) {}
    /// Moves what the fields have read into the profile.
    virtual void Resolve(GameProfile& profile) = 0;

protected:
    template <class T>
    static Ref<T> GetData(const std::string& id) {
        return GameResources::Instance().GetData<T>(id);
    }

private:
    /// False when no upgrade to this version is due.
    static bool BeginUpgrade(const GameProfile& profile, const char* targetVersion);
    void Upgrade(GameProfile& profile, const std::string& jsonText, const char* targetVersion);
};

}  // namespace switchback
