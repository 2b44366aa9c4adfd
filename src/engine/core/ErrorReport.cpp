#include "engine/core/ErrorReport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>
#include <dlfcn.h>
#include <fmt/core.h>

namespace hexwick {
namespace {

using Frame = boost::stacktrace::frame;

constexpr std::size_t RULE_LENGTH = 40;

std::string describeCurrentError() {
    if (!std::current_exception()) return "the program was terminated";
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an error of an unknown type";
    }
}

bool isInRuntime(const Frame& frame) {
    Dl_info library{};
    if (dladdr(frame.address(), &library) && std::strstr(library.dli_fname, "libstdc++")) return true;
    return frame.name().ends_with("__cxa_throw");
}

/// The calls that led to the error, without the report's own and those of the C++ runtime above them.
std::vector<Frame> traceFromThrower() {
    std::vector<Frame> calls;
    // A frame holds where its call returns to. One byte back is the call itself.
    for (const Frame& frame : boost::stacktrace::stacktrace()) {
        if (frame) calls.emplace_back(static_cast<const char*>(frame.address()) - 1);
    }
    const auto runtime = std::ranges::find_if(calls, isInRuntime);
    if (runtime != calls.end())
        calls.erase(calls.begin(), std::find_if_not(runtime, calls.end(), isInRuntime));
    return calls;
}

/// Nothing catches the error, so the stack has not been unwound when this runs.
[[noreturn]] void reportAndExit() {
    const std::string rule(RULE_LENGTH, '-');
    fmt::print(stderr, "{}\nUNCAUGHT ERROR: {}\n\n", rule, describeCurrentError());
    int depth = 0;
    for (const Frame& call : traceFromThrower()) fmt::print(stderr, "{:2}# {}\n", depth++, to_string(call));
    fmt::print(stderr, "{}\n", rule);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void installErrorReport() {
    std::set_terminate(reportAndExit);
}

}  // namespace hexwick
