// A program that the benchmark has started, and that ends with this object. It stops itself with SIGSTOP
// wherever it is to be measured.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace hexwick::bench {

class Child {
public:
    /// Runs `program` to its first stop. `settings`, each as "NAME=value", are its whole environment.
    Child(std::string program, std::vector<std::string> settings);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    void resume() const;

    /// Throws if it ends instead.
    void runToNextStop() const;

    // Of resident memory.
    double getMegabytes() const { return readStatus("VmRSS:"); }
    double getPeakMegabytes() const { return readStatus("VmHWM:"); }

    double getProcessorMilliseconds() const;

    /// How long its main thread has been ready to run with no core free. 0 if the kernel keeps no count.
    double getQueueingMilliseconds() const;

private:
    void awaitStop() const;
    double readStatus(std::string_view field) const;

    std::string program;
    pid_t id = 0;
};

}  // namespace hexwick::bench
