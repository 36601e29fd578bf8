#pragma once

#include "engine/device/date_time.h"

namespace switchback {

/// The device's calendar clock and time zone. The game's own time, with its time scale, is the engine's.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// The user may set this back or forth at any moment.
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at the moment `utc`.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// Seconds from an arbitrary origin that only ever grow: for stopwatches.
    virtual double SteadySeconds() const = 0;
    /// The engine reports each frame's real duration here.
    virtual void Advance(double /*seconds*/) {}

    DateTime LocalNow() const;
};

/// The operating system's clock and time zone.
class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    double SteadySeconds() const override;
};

/// A clock that moves only with the frames, or when it is set.
class SimulatedClock final : public WallClock {
public:
    DateTime UtcNow() const override { return _utcNow; }
    TimeSpan UtcOffset(DateTime /*utc*/) const override { return _utcOffset; }
    double SteadySeconds() const override { return _steadySeconds; }
    void Advance(double seconds) override;

    void SetUtcNow(DateTime utcNow) { _utcNow = utcNow; }
    void SetUtcOffset(TimeSpan utcOffset) { _utcOffset = utcOffset; }

private:
    DateTime _utcNow{2024, 5, 1, 9};
    TimeSpan _utcOffset;
    double _steadySeconds = 0.0;
};

}  // namespace switchback
