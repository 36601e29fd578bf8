#pragma once

#include <string_view>

namespace switchback {

/// Mends an amount read from a save that can never be negative, such as money spent, uses left or goods in stock. A
/// negative one can only come from a damaged or edited file: it is logged as a warning and becomes `soundValue`, which
/// the caller picks and explains. Returns whether it was mended.
bool MendSavedAmount(int& amount, std::string_view name, std::string_view owner, int soundValue = 0);

/// Likewise for an amount above `most`, which play can never reach either, such as more paid towards a rank than the
/// rank costs.
bool MendSavedAmountAbove(int& amount, int most, std::string_view name, std::string_view owner, int soundValue = 0);

}  // namespace switchback
