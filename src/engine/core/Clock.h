// The wall clock, which is handed to the engine. Game time is not read from it: that is counted in steps.
#pragma once

#include <compare>
#include <cstdint>

namespace hexwick {

inline constexpr int STEPS_PER_SECOND = 60;
inline constexpr double STEP_TIME = 1.0 / STEPS_PER_SECOND;

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    constexpr auto operator<=>(const Date&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds since 1970 began, in UTC.
    virtual std::int64_t now() const = 0;

    /// The date where the player is.
    virtual Date today() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t now() const override;
    Date today() const override;
};

/// A clock that moves only when told to, in a place that keeps UTC.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t DEFAULT_START = 1'767'268'800;  // Noon on 1 January 2026.

    explicit ManualClock(std::int64_t start = DEFAULT_START) : seconds(start) {}

    std::int64_t now() const override { return seconds + steps / STEPS_PER_SECOND; }
    Date today() const override;

    void advance(std::int64_t by) { seconds += by; }
    void advanceOneStep() { ++steps; }

private:
    std::int64_t seconds;
    std::int64_t steps = 0;
};

}  // namespace hexwick
