#pragma once

#include <cstdint>
#include <string>

#include "foundation/numbers/clamps.h"

namespace switchback {

namespace Int64Extender {

using switchback::InRange;
using switchback::Range;
using switchback::RangeMax;
using switchback::RangeMin;

/// The nearest multiple, halves away from zero; 0 when `nearest` is 0.
std::int64_t RoundToNearest(std::int64_t value, std::int64_t nearest);

/// "1.9k", "12.3m", "1.2M", "1B". Cut off, never rounded up; `twoDigits` keeps two decimals.
std::string ToShortString(std::int64_t value, bool twoDigits = false, bool forceDecimals = false);
/// A count of bytes as "1.43 MB", in the user's number format, with two decimals at most.
std::string ToSizeString(std::int64_t value, int decimals = 2, bool forceDecimals = false);
/// "1 234 567"
std::string ToSpaceCurrency(std::int64_t value);
/// "1,234,567"
std::string ToCommaCurrency(std::int64_t value);
/// Empty outside 1..3999.
std::string ToRomanString(std::int64_t value);
/// A shared text of the value clamped to 0..9999.
const std::string& ToStringNoAlloc(std::int64_t value);

}  // namespace Int64Extender

namespace Int32Extender {

using switchback::InRange;
using switchback::Range;
using switchback::RangeMax;
using switchback::RangeMin;

using Int64Extender::ToCommaCurrency;
using Int64Extender::ToRomanString;
using Int64Extender::ToSpaceCurrency;
using Int64Extender::ToStringNoAlloc;

/// The nearest multiple, halves away from zero; 0 when `multiple` is 0.
int GetClosestMultiple(int value, int multiple);

/// "999", "1.9k", "2147.4m". Cut off, never rounded up; `twoDigits` keeps two decimals.
std::string ToShortString(int value, bool twoDigits = false, bool forceDecimals = false);

}  // namespace Int32Extender

namespace SingleExtender {

using switchback::InRange;
using switchback::Range;
using switchback::RangeMax;
using switchback::RangeMin;

float DefaultIfNaN(float value);

/// The nearest multiple of `precision`, halves to the even one.
float Round(float value, float precision = 1.0f);
float Ceil(float value, float precision = 1.0f);
float Floor(float value, float precision = 1.0f);

}  // namespace SingleExtender

namespace FloatExtender {

/// The nearest multiple, halves to the even one.
float GetClosestMultiple(float value, float multiple);

}  // namespace FloatExtender

namespace DoubleExtender {

using switchback::InRange;
using switchback::Range;
using switchback::RangeMax;
using switchback::RangeMin;

/// "1.9K", "2.5M", "1B", "1T", then "1aa" to "999.9az", then scientific notation.
std::string ToShortString(double value, int decimals = 1, bool forceDecimals = false);
/// Rounded to a whole number, as "1 234 568".
std::string ToSpacedString(double value);
/// Of the whole part; empty outside 1..3999.
std::string ToRomanString(double value);
/// A shared text of the whole part of the value clamped to 0..9999.
const std::string& ToStringNoAlloc(double value);

}  // namespace DoubleExtender

namespace LongExtender {

/// `i` in the high half, the bits of `f` in the low half.
std::int64_t Pack(int i, float f);
void Unpack(std::int64_t packedValue, int& i, float& f);

}  // namespace LongExtender

}  // namespace switchback
