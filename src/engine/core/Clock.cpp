/*
 * Turns a moment into a date, in local time for the system clock and in UTC for the manual one.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace hexwick {
namespace {

Date dateOf(std::time_t time, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm parts{};
    split(&time, &parts);
    // `tm` counts years from 1900 and months from 0: 126 and 0 mean January 2026.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace

std::int64_t SystemClock::now() const {
    return std::time(nullptr);
}

Date SystemClock::today() const {
    return dateOf(now(), localtime_r);
}

Date ManualClock::today() const {
    return dateOf(now(), gmtime_r);
}

}  // namespace hexwick
