/*
 * Stores a point in time as ticks, shifted on saving by an offset kept per engine. Ticks of 0
 * stand for no date: times out of range read as 0, and ElapsedSeconds then reports 0.
 */
#include "game/profile/save_date.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

struct StampOffset {
    std::int64_t seconds = 0;
};

}  // namespace

std::int64_t SaveDate::SecondsOffsetOnSave() {
    return PerEngine<StampOffset>().seconds;
}

void SaveDate::SetSecondsOffsetOnSave(std::int64_t seconds) {
    PerEngine<StampOffset>().seconds = seconds;
}

void SaveDate::Fields(FieldVisitor& field) {
    field("Ticks", Ticks);
}

void SaveDate::SaveNow() {
    Save(DateTime::UtcNow());
}

void SaveDate::Save(switchback::DateTime dateTime) {
    // Saturating arithmetic keeps a huge offset from wrapping round to the opposite sign. A very
    // large negative one therefore ends at 0 after the clamp, the same as no date.
    const std::int64_t offset = SaturatingMultiply(SecondsOffsetOnSave(), TimeSpan::TicksPerSecond);
    Ticks = std::clamp<std::int64_t>(SaturatingAdd(dateTime.Ticks(), offset), 0, DateTime::MaxTicks);
}

DateTime SaveDate::DateTime() const {
    return switchback::DateTime(DateTime::IsInRange(Ticks) ? Ticks : 0);
}

int SaveDate::ElapsedSeconds() const {
    if (DateTime().Ticks() == 0) {
        return 0;
    }
    const TimeSpan elapsed = DateTime::UtcNow() - DateTime();
    // A stamp five seconds in the future gives 0 rather than -5, and a span too long for an int
    // stops at its maximum.
    return std::max(0, SaturatingCast<int>(elapsed.Ticks() / TimeSpan::TicksPerSecond));
}

void ReadField(SaveDate& date, const FieldReader& reader) {
    // 2^63 is the first value above what 64-bit Ticks can hold, so such a number clears the date
    // before the record is read.
    if (const std::optional<FieldReader> ticks = reader.Find("Ticks"); ticks && std::abs(ticks->Number()) >= 0x1p63) {
        date.Clear();
        return;
    }
    reader.ReadRecord([&](FieldVisitor& field) { date.Fields(field); });
    // A number that fits 64 bits may still lie outside DateTime's range; going through DateTime()
    // turns it into 0.
    date.Ticks = date.DateTime().Ticks();
}

}  // namespace switchback
