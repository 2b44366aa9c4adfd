#include <thread>

#include <gtest/gtest.h>

#include "engine/core/ErrorReport.h"

namespace hexwick {
namespace {

[[gnu::noinline]] void runAground() {
    throw std::runtime_error("the hull is breached");
}

TEST(ErrorReportDeathTest, IsFramedAndTracedFromWhereTheErrorWasThrown) {
    const auto crash = [] {
        installErrorReport();
        // On a thread of its own, the error is out of the test runner's reach.
        std::thread(runAground).join();
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(EXIT_FAILURE),
                "^-{40}\nUNCAUGHT ERROR: the hull is breached\n\n 0# [^\n]*runAground.*\n-{40}\n$");
}

}  // namespace
}  // namespace hexwick
