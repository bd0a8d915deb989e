#pragma once

#include <atomic>
#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

// Where every clock of the engine gets its time. The system source reads the OS; tests inject
// a ManualClockSource and move it themselves.
class IClockSource
{
public:
    virtual ~IClockSource() = default;
    // Now, in ticks of 100 ns since 0001-01-01 UTC.
    virtual int64_t UtcNowTicks() const = 0;
    // Local time minus UTC, in ticks (e.g. +2 h in summer in Berlin).
    virtual int64_t LocalUtcOffsetTicks() const = 0;
    // Seconds from an arbitrary start, never going backwards (frame timing of a real front-end).
    virtual double MonotonicSeconds() const = 0;
};

// The operating system's clocks.
class SystemClockSource final : public IClockSource
{
public:
    int64_t UtcNowTicks() const override;
    int64_t LocalUtcOffsetTicks() const override;
    double MonotonicSeconds() const override;
};

// A clock that stands still until moved. Thread-safe (a worker thread may read it).
class ManualClockSource final : public IClockSource
{
public:
    // Starts at 2020-01-01 00:00:00 UTC, offset 0, monotonic 0.
    ManualClockSource();
    explicit ManualClockSource(DateTime utcNow, TimeSpan localOffset = TimeSpan());

    int64_t UtcNowTicks() const override { return utcTicks_.load(); }
    int64_t LocalUtcOffsetTicks() const override { return offsetTicks_.load(); }
    double MonotonicSeconds() const override { return monotonic_.load(); }

    void SetUtcNow(DateTime utc) { utcTicks_.store(utc.Ticks()); }
    void SetLocalOffset(TimeSpan offset) { offsetTicks_.store(offset.Ticks()); }
    // Moves the wall clock and the monotonic clock forward together (negative values are ignored
    // for the monotonic clock, which never goes back).
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int64_t> offsetTicks_{0};
    std::atomic<double> monotonic_{0.0};
};

// The wall clock. Every read of the date and time goes through here so that tests control it.
class Clock
{
public:
    static DateTime UtcNow();
    // Local time, with the source's offset.
    static DateTime Now();
    static TimeSpan LocalUtcOffset();
    static double MonotonicSeconds();

    // The source in use (the system source unless one was set).
    static const IClockSource& Source();
    // Sets the source (nullptr = the system source) and returns the previous one (nullptr when it
    // was the system source). The caller keeps the source alive while it is set.
    static const IClockSource* SetSource(const IClockSource* source);
};

// Sets a clock source for the lifetime of the object and restores the previous one (tests).
class ScopedClockSource
{
public:
    explicit ScopedClockSource(const IClockSource& source) : previous_(Clock::SetSource(&source)) {}
    ~ScopedClockSource() { Clock::SetSource(previous_); }
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

private:
    const IClockSource* previous_;
};

} // namespace engine
