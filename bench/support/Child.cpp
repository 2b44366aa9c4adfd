/*
 * Starts a program, waits until it has stopped itself, and reads its times and memory through its
 * process id. The constructor returns at the first stop, so figures can be read at once, and
 * runToNextStop() moves on to the next. The destructor kills the child and collects it.
 */
#include "bench/support/Child.h"

#include <csignal>
#include <fstream>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>

#include "bench/support/Figures.h"

namespace hexwick::bench {
namespace {

constexpr double KILOBYTES_PER_MEGABYTE = 1024;
constexpr double NANOSECONDS_PER_MILLISECOND = 1e6;

// Takes the error number itself, because posix_spawn and clock_getcpuclockid return it and do not
// set errno.
void check(int error, const std::string& task) {
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot " + task);
}

}  // namespace

Child::Child(std::string path, std::vector<std::string> settings) : program(std::move(path)) {
    std::vector<char*> environment;
    environment.reserve(settings.size() + 1);
    // These pointers lead into the strings of settings, which live until the spawn has returned.
    // The null after them ends the list.
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);
    char* const arguments[] = {program.data(), nullptr};
    check(posix_spawn(&id, program.c_str(), nullptr, nullptr, arguments, environment.data()),
          "start " + program);
    awaitStop();
}

Child::~Child() {
    // SIGKILL also ends a stopped process, so no resume is needed first.
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

void Child::resume() const {
    kill(id, SIGCONT);
}

void Child::runToNextStop() const {
    resume();
    awaitStop();
}

// A child that has ended is not collected here, so its id stays its own until the destructor has used it.
void Child::awaitStop() const {
    siginfo_t change{};
    waitid(P_PID, static_cast<id_t>(id), &change, WSTOPPED | WEXITED | WNOWAIT);
    if (change.si_code != CLD_STOPPED) throw std::runtime_error(program + " ended before it was measured");
}

double Child::getProcessorMilliseconds() const {
    clockid_t clock{};
    check(clock_getcpuclockid(id, &clock), "time " + program);
    return readMilliseconds(Timer{clock});
}

double Child::getQueueingMilliseconds() const {
    double running = 0;
    double queueing = 0;
    // The first two numbers are nanoseconds spent running and waiting for a core. If the file
    // cannot be opened, both stay 0.
    std::ifstream("/proc/" + std::to_string(id) + "/schedstat") >> running >> queueing;
    return queueing / NANOSECONDS_PER_MILLISECOND;
}

double Child::readStatus(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        // stod skips the blanks and stops at the unit, so "VmRSS:   20480 kB" gives 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / KILOBYTES_PER_MEGABYTE;
    }
    throw std::runtime_error("cannot read the memory of " + program);
}

}  // namespace hexwick::bench
