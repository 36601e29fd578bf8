/*
 * Each check leaves an amount within its limit untouched and returns false; one outside is logged
 * and then replaced in place.
 */
#include "game/profile/saved_amount.h"

#include <fmt/format.h>

#include "engine/scene/log.h"

namespace switchback {

bool MendSavedAmount(int& amount, std::string_view name, std::string_view owner, int soundValue) {
    if (amount >= 0) {
        return false;
    }
    LogWarning(fmt::format("The save holds {} {} for '{}', which cannot be below 0; it is read as {}.", name, amount,
                           owner, soundValue));
    amount = soundValue;
    return true;
}

// With `most` at 100, 100 stays and 101 is replaced. A negative amount passes here, so a field
// with both limits needs both checks.
bool MendSavedAmountAbove(int& amount, int most, std::string_view name, std::string_view owner, int soundValue) {
    if (amount <= most) {
        return false;
    }
    LogWarning(fmt::format("The save holds {} {} for '{}', which cannot be above {}; it is read as {}.", name, amount,
                           owner, most, soundValue));
    amount = soundValue;
    return true;
}

}  // namespace switchback
