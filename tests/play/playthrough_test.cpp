#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/device/device.h"
#include "engine/device/gzip.h"
#include "engine/scene/log.h"
#include "play/level_queries.h"
#include "play/play_record.h"
#include "sim/simulation.h"
#include "world/camps/camp.h"

namespace switchback {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr double Minute = 60;
constexpr std::size_t LargestSave = 64 << 20;

using Json = nlohmann::ordered_json;

bool IsDamageWarning(const std::string& text) {
    return text.starts_with("The save holds ") || text.starts_with("DataCountTable ► Remove row of data id");
}

/// The keys under which a save keeps a count or an amount that can never be negative.
const std::set<std::string>& AmountKeys() {
    static const std::set<std::string> keys{"_count",
                                            "MoneySpent",
                                            "UseLeft",
                                            "Rank",
                                            "ItemsCount",
                                            "TotalValue",
                                            "ExpPoints",
                                            "NumberOfDays",
                                            "CompletedObjectivesIndex",
                                            "RequiredMoneyLefts"};
    return keys;
}

/// Sets every count and amount of a save to `value`, and the slots of its stacks too when `withSlots`. Returns how many
/// it set.
int SetEveryAmount(Json& json, int value, bool withSlots, const std::string& key = "") {
    if (json.is_number_integer() && (AmountKeys().contains(key) || (withSlots && key == "Values"))) {
        json = value;
        return 1;
    }
    int set = 0;
    if (json.is_structured()) {
        for (auto& [name, inner] : json.items()) {
            set += SetEveryAmount(inner, value, withSlots, json.is_array() ? key : name);
        }
    }
    return set;
}

/// Puts a count below 0 into the player's table, and an amount below 0 wherever the level's record keeps one. Returns
/// how many values it spoilt.
int Spoil(Json& save) {
    int spoilt = 0;
    const auto spoil = [&spoilt](Json& value, int damage) {
        value = damage;
        ++spoilt;
    };
    Json& items = save["Player"]["Items"]["_slots"] = Json::array();
    items.push_back({{"_data", {{"_dataId", "ITEM.Money"}}}, {"_count", -500}});
    // A row of nothing mints nothing, and stays.
    items.push_back({{"_data", {{"_dataId", "ITEM.Towel"}}}, {"_count", 0}});
    ++spoilt;

    Json& level = save["NormalLevels"]["_rows"][0];
    for (Json& area : level["SpendAreas"]) {
        spoil(area["MoneySpent"], -500);
    }
    for (Json& camp : level["Camps"]) {
        for (Json& tent : camp["Tents"]) {
            spoil(tent["UseLeft"], -2);
            spoil(tent["Upgrade"]["Rank"], -1);
            spoil(tent["Upgrade"]["MoneySpent"], -500);
        }
    }
    for (Json& shelf : level["RefillPoints"]) {
        spoil(shelf["ItemsCount"], -7);
    }
    for (Json& stack : level["MoneyStacks"]) {
        spoil(stack["TotalValue"], -40);
    }
    spoil(level["Objectives"]["CompletedObjectivesIndex"], -2);
    spoil(level["ExpPoints"], -20);
    for (Json& owed : level["RequiredMoneyLefts"]) {
        if (owed > 0) {
            spoil(owed, -5);
            break;
        }
    }
    return spoilt;
}

/// The keys of a save that hold a count or an amount below 0, or a stack's slot below 0.
std::vector<std::string> FindDamage(const Json& json, const std::string& key = "") {
    std::vector<std::string> damage;
    if (json.is_number() && (AmountKeys().contains(key) || key == "Values") && json < 0) {
        damage.push_back(key);
    }
    if (!json.is_structured()) {
        return damage;
    }
    for (const auto& [name, value] : json.items()) {
        std::ranges::move(FindDamage(value, json.is_array() ? key : name), std::back_inserter(damage));
    }
    return damage;
}

/// The autoplayer on the shipped mountain, from an empty data directory.
class PlaythroughTest : public testing::Test {
protected:
    ~PlaythroughTest() override {
        _record.reset();
        _simulation.reset();
        std::filesystem::remove_all(_dataDirectory);
    }

    void Start(std::uint64_t seed) {
        _record.reset();
        _simulation.reset();
        _simulation.emplace(MakeSimulatedDevice(_dataDirectory, seed), EngineOptions{.printsLog = false});
        // The game mends some faults of a level with only a warning, such as a hiker who is cut off from the exit.
        MessageLogged().Subscribe(_logListener, [this](const LogMessage& message) {
            if (message.type == LogType::Warning && _savesAreDamaged && IsDamageWarning(message.text)) {
                ++_damageWarnings;
            } else {
                EXPECT_NE(message.type, LogType::Warning) << message.text;
            }
        });
        _simulation->StartPlaying();
        for (int frame = 0; frame < 10 * Simulation::FramesPerSecond && !_simulation->HasLevel(); ++frame) {
            _simulation->Step();
        }
        ASSERT_TRUE(_simulation->HasLevel());
        _record.emplace();
    }

    /// Plays until the condition holds, or else for this long.
    void Play(
        double seconds, const std::function<bool()>& isEnough = [] { return false; }) {
        for (double left = seconds * Simulation::FramesPerSecond; left > 0 && !isEnough(); --left) {
            _simulation->Step();
            _record->Take();
        }
    }

    /// Removes every save but the newest, and gives that one's path.
    std::filesystem::path KeepOnlyTheNewestSave() const {
        std::vector<std::filesystem::path> saves;
        for (const auto& entry : std::filesystem::directory_iterator(_dataDirectory)) {
            if (entry.path().filename().string().starts_with("profile_")) {
                saves.push_back(entry.path());
            }
        }
        std::ranges::sort(saves);  // Named after the time of writing.
        for (std::size_t i = 0; i + 1 < saves.size(); ++i) {
            std::filesystem::remove(saves[i]);
        }
        return saves.back();
    }

    /// Plays a while, sets every count and amount of the save to `value`, and plays on from it. Returns the report.
    Report PlayOnWithEveryAmountAt(int value, bool withSlots) {
        Start(3);
        if (HasFatalFailure()) {
            return {};
        }
        Play(2 * Minute);
        _simulation->Quit();
        const std::filesystem::path save = KeepOnlyTheNewestSave();
        Json spoilt = ReadSave(save);
        EXPECT_GT(SetEveryAmount(spoilt, value, withSlots), 100);
        WriteSave(save, spoilt);

        _savesAreDamaged = true;
        Start(3);
        if (HasFatalFailure()) {
            return {};
        }
        Play(5 * Minute);
        _simulation->Quit();
        return _simulation->MakeReport();
    }

    static Json ReadSave(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return Json::parse(Gzip::Decompress(std::string(std::istreambuf_iterator<char>(file), {}), LargestSave));
    }

    static void WriteSave(const std::filesystem::path& path, const Json& save) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Gzip::Compress(save.dump());
    }

    const std::string _dataDirectory = fmt::format("{}switchback-playthrough-{}", testing::TempDir(), getpid());
    bool _savesAreDamaged = false;
    int _damageWarnings = 0;
    Object _logListener;
    std::optional<Simulation> _simulation;
    std::optional<PlayRecord> _record;
};

TEST_F(PlaythroughTest, FirstUnlocksComeQuicklyAndOutlastARestart) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    Play(3 * Minute);

    ASSERT_GE(_record->UnlockTimes().size(), 5u);
    EXPECT_LE(_record->UnlockTimes().front(), 30);
    EXPECT_TRUE(NormalLevel::Current()->Camps().front()->IsBuilt());
    _simulation->Quit();
    const Report before = _simulation->MakeReport();
    EXPECT_EQ(before.errors, 0);
    EXPECT_EQ(before.moneyUnaccounted, 0);
    EXPECT_GT(before.hikersLeft, 0);

    ASSERT_NO_FATAL_FAILURE(Start(2));
    const Report after = _simulation->MakeReport();
    EXPECT_EQ(after.errors, 0);
    EXPECT_EQ(after.locked, before.locked);
    EXPECT_EQ(after.objectivesLeft, before.objectivesLeft);
    EXPECT_GE(after.wallet, before.wallet);  // Coins in flight are saved as arrived.
}

TEST_F(PlaythroughTest, WholeMountainOpensWithinTheHourAndEverybodyWorks) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    Play(60 * Minute, [this] { return _record->IsEverythingOpen(); });
    ASSERT_TRUE(_record->IsEverythingOpen());
    EXPECT_LE(_record->UnlockTimes().front(), 30);
    EXPECT_LE(_record->LongestWaitForAnUnlock(), 2 * Minute);
    EXPECT_THAT(_record->UnlockTimes().back(), AllOf(Ge(30 * Minute), Le(60 * Minute)));

    // Time for the last workers to get going, and for hikers to walk the whole trail.
    Play(5 * Minute);
    EXPECT_THAT(_record->Idlers(), IsEmpty());
    const Report report = _simulation->MakeReport();
    EXPECT_EQ(report.state, "running");
    EXPECT_EQ(report.objectivesLeft, 0);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.moneyUnaccounted, 0);
    EXPECT_GE(report.hikersAtSummit, 10);
    EXPECT_LE(report.oldestHikerSeconds, 15 * Minute);
}

TEST_F(PlaythroughTest, ASaveWithCountsAndAmountsBelowNothingLoadsAsNothingAndTheMoneyStillAddsUp) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    Play(2 * Minute);
    _simulation->Quit();
    const std::filesystem::path save = KeepOnlyTheNewestSave();
    Json spoilt = ReadSave(save);
    const int damage = Spoil(spoilt);
    WriteSave(save, spoilt);

    _savesAreDamaged = true;
    ASSERT_NO_FATAL_FAILURE(Start(3));
    EXPECT_EQ(_simulation->MakeReport().wallet, 0);
    EXPECT_EQ(_damageWarnings, damage);

    Play(3 * Minute);
    _simulation->Quit();
    const Report report = _simulation->MakeReport();
    EXPECT_EQ(report.errors, 0);
    EXPECT_GT(report.moneyMinted, 0);
    EXPECT_EQ(report.moneyUnaccounted, 0);
    EXPECT_GE(report.wallet, 0);
    EXPECT_THAT(FindDamage(ReadSave(KeepOnlyTheNewestSave())), IsEmpty());
}

TEST_F(PlaythroughTest, ASaveWithEveryCountAndAmountAtTheTopLosesNoMoneyToCountsThatCannotHoldIt) {
    constexpr int Most = std::numeric_limits<int>::max();
    const Report report = PlayOnWithEveryAmountAt(Most, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(report.errors, 0);
    EXPECT_GT(report.moneyMinted, 0);
    EXPECT_EQ(report.moneyUnaccounted, 0);
    // A stack's only coin holds the whole of its total, far more than the wallet has room for, so it stays in its
    // stack.
    const Json saved = ReadSave(KeepOnlyTheNewestSave());
    std::vector<std::int64_t> totals;
    for (const Json& stack : saved.at("NormalLevels").at("_rows").at(0).at("MoneyStacks")) {
        totals.push_back(stack["TotalValue"]);
    }
    EXPECT_THAT(totals, Contains(Most));
}

TEST_F(PlaythroughTest, ASaveWithEveryCountAndAmountAtTheBottomIsSoundAgainInTheNextSave) {
    const Report report = PlayOnWithEveryAmountAt(std::numeric_limits<int>::min(), true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.moneyUnaccounted, 0);
    EXPECT_THAT(FindDamage(ReadSave(KeepOnlyTheNewestSave())), IsEmpty());
}

}  // namespace
}  // namespace switchback
