#pragma once

#include <cstdint>
#include <set>

#include "engine/scene/ref.h"

namespace switchback {

/// Counts every coin that is made from now on, to check that the game neither loses nor invents money. Make it once the
/// level has loaded.
class MoneyLedger : public Object {
public:
    MoneyLedger();

    std::int64_t Minted() const { return _minted; }
    /// What there was at first and has been minted since, less all that can be found.
    std::int64_t Unaccounted() const { return _opening + _minted - Found(); }
    /// What a save made now would hold: all but the coins that lie about.
    std::int64_t Savable() const { return Found() - LooseCoins(); }

private:
    std::int64_t Found() const;
    std::int64_t LooseCoins() const;

    std::set<ObjectId> _pickedUp;  ///< On their way to the wallet, where the inventory counts them.
    std::int64_t _opening = 0;
    std::int64_t _minted = 0;
};

}  // namespace switchback
