#pragma once

#include <atomic>

/// Where time comes from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since an arbitrary moment; never goes back.
    virtual double Monotonic() const = 0;

    /// Seconds since 1970-01-01 UTC.
    virtual double UnixTime() const = 0;

    static const Clock& System();
};

/// A clock that moves only when it is told to. It starts at the real date.
class ManualClock final : public Clock {
public:
    double Monotonic() const override { return _elapsed; }
    double UnixTime() const override { return _unixStart + _elapsed; }

    void Advance(double seconds) { _elapsed += seconds; }
    void SetUnixTime(double seconds) { _unixStart = seconds - _elapsed; }

private:
    std::atomic<double> _elapsed = 0;
    std::atomic<double> _unixStart = System().UnixTime();
};
