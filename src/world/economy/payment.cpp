/*
 * Pays the player's money to a payee in small steps that grow larger and come faster while the
 * player stands still. PayWhileStill draws each step from PaymentSteps, takes it from the Wallet
 * and then hands it to the payee. Moving ends the run, and the next one starts slowly again.
 */
#include "world/economy/payment.h"

#include "engine/math/random.h"
#include "engine/platform/haptics.h"
#include "foundation/numbers/clamps.h"
#include "game/data/data_count_table.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "world/items/item_data.h"
#include "world/items/player_inventory.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float FirstStepsPerRun = 200;
constexpr int LastStepsPerRun = 50;
constexpr float StepGrowth = 1.1f;
constexpr float SmallestStepFactor = 0.8f;
constexpr float LargestStepFactor = 1.2f;

constexpr float SlowestInterval = 0.1f;
constexpr float IntervalDecay = 0.85f;

constexpr float LowestPitch = 0.5f;
constexpr float HighestPitch = 2.0f;

Ref<ItemData> MoneyItem() {
    return NormalLevel::Current()->Data()->MoneyData();
}

bool IsPlayerStill() {
    return !Game::Instance().Player()->MoveInputHeld();
}

}  // namespace

int Wallet::Money() {
    return Game::Instance().Player()->Inventory().Items().GetDataCount(MoneyItem());
}

void Wallet::Spend(int amount) {
    Game::Instance().Player()->Inventory().RemoveItems(*MoneyItem(), amount);
}

// An amount of 1000 starts at 5 per tick and may grow to 20. For 30 both values are 1, so the
// steps never grow.
PaymentSteps::PaymentSteps(int amount)
    : _perTick(std::max(static_cast<float>(amount) / FirstStepsPerRun, 1.0f)),
      _perTickMaximum(static_cast<float>(std::max(amount / LastStepsPerRun, 1))) {}

int PaymentSteps::Draw(int limit) const {
    // At 5 per tick the step lies between 4 and 6, and a limit of 3 cuts it to 3.
    const int step = RoundToInt(_perTick * Random::Range(SmallestStepFactor, LargestStepFactor));
    return Range(step, 1, std::max(limit, 0));
}

void PaymentSteps::Grow() {
    _perTick = std::min(_perTick * StepGrowth, _perTickMaximum);
}

float PaymentPitch(float progress) {
    // Progress is not a number when it comes from 0 / 0, and then counts as complete.
    return Lerp(LowestPitch, HighestPitch, std::isnan(progress) ? 1.0f : progress);
}

// The payee is taken by value, so the routine keeps its own copy across the waits.
Routine PayWhileStill(Payee payee) {
    while (true) {
        co_await Until(IsPlayerStill);
        // Money picked up during a run counts only from the next one.
        int money = Wallet::Money();
        if (money == 0) {
            co_return;
        }

        PaymentSteps steps(std::min(payee.amountLeft(), money));
        // The pauses shrink from 0.1 to 0.085 and 0.07225 seconds, down to FastestInterval.
        for (float interval = SlowestInterval; IsPlayerStill();) {
            const int step = steps.Draw(std::min(payee.amountLeft(), money));
            Wallet::Spend(step);
            money -= step;
            payee.receive(step);

            // Completion is checked before the money, so a last coin that settles the price still
            // completes the payment.
            if (payee.amountLeft() <= 0) {
                payee.complete();
                Haptics::Play(HapticPreset::MediumImpact);
                co_return;
            }
            if (money <= 0) {
                Haptics::Play(HapticPreset::LightImpact);
                co_return;
            }
            co_await Seconds(interval);
            interval = std::max(interval * IntervalDecay, PaymentSteps::FastestInterval);
            steps.Grow();
        }
    }
}

}  // namespace switchback
