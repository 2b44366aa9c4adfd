/*
 * Workers draw indexes from one shared counter until it reaches count, so a slow item holds up
 * only its own worker.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "bake/core/Files.h"

namespace hexwick::bake {

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex errorLock;
    // A set reports an error that many items share just once, and in an order that doesn't depend
    // on the threads.
    std::set<std::string> errors;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorLock);
                errors.insert(error.what());
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell.
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    while (workers.size() < std::min(cores, count)) workers.emplace_back(takeTurns);
    for (std::thread& worker : workers) worker.join();
    if (!errors.empty()) throw BakeError(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace hexwick::bake
