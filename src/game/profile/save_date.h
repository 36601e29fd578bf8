#pragma once

#include <cstdint>

#include "engine/device/date_time.h"

namespace switchback {

class FieldReader;
class FieldVisitor;

/// A saved moment. Whether it is UTC or local time is up to the field that holds it.
struct SaveDate {
    /// Added to every stamp while it is not 0; the debug time jump back-dates a stamp with it.
    static std::int64_t SecondsOffsetOnSave();
    static void SetSecondsOffsetOnSave(std::int64_t seconds);

    void Fields(FieldVisitor& field);

    /// Stamps the current UTC time.
    void SaveNow();
    void Save(switchback::DateTime dateTime);
    void Clear() { Ticks = 0; }

    switchback::DateTime DateTime() const;
    /// Whole seconds from the stamp, taken as UTC, until now; 0 when it is unset or lies ahead.
    int ElapsedSeconds() const;

    std::int64_t Ticks = 0;  ///< 0 is unset.
};

/// Ticks that are no date read as unset, even those that do not fit 64 bits.
void ReadField(SaveDate& date, const FieldReader& reader);

}  // namespace switchback
