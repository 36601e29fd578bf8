#pragma once

#include <functional>

#include "engine/routines/routine.h"

namespace switchback {

/// The player's count of the level's money item.
namespace Wallet {

int Money();
void Spend(int amount);

}  // namespace Wallet

/// The steps in which money drips into something. They grow, so that a dear thing takes little longer than a cheap one.
class PaymentSteps {
public:
    static constexpr float FastestInterval = 0.025f;  ///< Seconds.

    /// `amount` is all that this run can pay.
    explicit PaymentSteps(int amount);

    /// At least 1, unless `limit` is 0.
    int Draw(int limit) const;
    void Grow();

private:
    float _perTick;
    float _perTickMaximum;
};

/// The pitch of a payment's ticks, which rises with its progress in 0..1.
float PaymentPitch(float progress);

/// What a spend area or an upgrade zone does with the money.
struct Payee {
    std::function<int()> amountLeft;
    std::function<void(int step)> receive;
    std::function<void()> complete;
};

/// Pays while the player stands still, faster and faster, until the price is met or the money runs out. Touching the
/// joystick holds it, and it then starts slowly again.
Routine PayWhileStill(Payee payee);

}  // namespace switchback
