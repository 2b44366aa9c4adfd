/*
 * Compares the key wanted for each output with the one in the manifest, and bakes the jobs that
 * differ. bakeAll first removes stale files, then marks the due outputs unfinished on disk, runs
 * the jobs in parallel through the cache, and writes the wanted manifest last. If the run throws,
 * that last step is skipped, and the next bake takes the marked outputs as due.
 */
#include "bake/core/Oven.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "bake/core/Parallel.h"

namespace hexwick::bake {
namespace {

constexpr const char* MANIFEST = ".baked";
constexpr std::chrono::seconds PROGRESS_INTERVAL{2};

/// The key of each output.
using Manifest = std::map<std::string, std::string>;

// Shared by all the workers; the mutex guards the count, the time and the stream.
class Progress {
public:
    Progress(std::ostream& stream, size_t total) : stream(stream), total(total) {}

    void finish(const Job& job) {
        const std::scoped_lock lock(mutex);
        ++done;
        const auto now = std::chrono::steady_clock::now();
        // Time starts at construction, so a bake shorter than the interval prints nothing.
        if (now - lastLine < PROGRESS_INTERVAL) return;
        lastLine = now;
        stream << fmt::format("Baking [{}/{}] {}\n", done, total, job.source) << std::flush;
    }

private:
    std::ostream& stream;
    size_t total;
    size_t done = 0;
    std::chrono::steady_clock::time_point lastLine = std::chrono::steady_clock::now();
    std::mutex mutex;
};

Manifest readManifest(const Path& res) {
    Manifest manifest;
    std::ifstream stream(res / MANIFEST);
    // The key ends at the first blank and the output is the rest of the line, so an output may
    // hold spaces.
    for (std::string key, output; stream >> key >> std::ws && std::getline(stream, output);) {
        manifest[output] = key;
    }
    return manifest;
}

void writeManifest(const Path& res, const Manifest& manifest) {
    std::string text;
    for (const auto& [output, key] : manifest) text += fmt::format("{} {}\n", key, output);
    writeFile(res / MANIFEST, text);
}

Manifest manifestOf(const Jobs& jobs) {
    Manifest manifest;
    std::map<std::string_view, std::string_view> sources;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            // emplace leaves an existing entry alone, so the message can still name the first job.
            if (!sources.emplace(output, job.source).second) {
                throw BakeError(
                    fmt::format("{}: {} is also made by {}", job.source, output, sources[output]));
            }
            manifest[output] = job.key;
        }
    }
    return manifest;
}

bool isFresh(const Job& job, const Manifest& baked, const Path& res) {
    // A job without outputs passes as fresh and is never due by itself; it runs only as an
    // ingredient.
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto entry = baked.find(output);
        return entry != baked.end() && entry->second == job.key && std::filesystem::exists(res / output);
    });
}

int removeStale(Manifest& baked, const Manifest& wanted, const Path& res) {
    return static_cast<int>(std::erase_if(baked, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        std::filesystem::remove(res / entry.first);
        return true;
    }));
}

/// Owns the outputs of the jobs without vouching for them, in case the bake fails or is stopped.
void markUnfinished(const std::vector<const Job*>& jobs, Manifest& baked) {
    for (const Job* job : jobs) {
        // keyOf gives hexadecimal digits, so no such key equals this word.
        for (const std::string& output : job->outputs) baked[output] = "unfinished";
    }
}

std::vector<const Job*> missingIngredients(const std::vector<const Job*>& jobs, const Cache& cache) {
    std::vector<const Job*> missing;
    for (const Job* job : jobs) {
        // A cached job won't ask for its ingredients, so they need not be made.
        if (cache.has(*job)) continue;
        // Only direct ingredients are listed; Cache::make gets the deeper ones.
        for (const Job& ingredient : job->ingredients) {
            if (!cache.has(ingredient)) missing.push_back(&ingredient);
        }
    }
    return missing;
}

/// Ingredients go first, so that all the cores share them rather than the one job that needs them.
void run(const std::vector<const Job*>& jobs, const Path& res, const Cache& cache, std::ostream& stream) {
    std::vector<const Job*> queue = missingIngredients(jobs, cache);
    queue.insert(queue.end(), jobs.begin(), jobs.end());
    Progress progress(stream, queue.size());
    inParallel(queue.size(), [&](size_t index) {
        const Job& job = *queue[index];
        const Products products = cache.get(job);
        // at throws if the job made fewer products than it has outputs.
        for (size_t i = 0; i < job.outputs.size(); ++i) writeFile(res / job.outputs[i], products.at(i));
        progress.finish(job);
    });
}

}  // namespace

BakeReport bakeAll(const Jobs& jobs, const Path& res, const Cache& cache, std::ostream& progress) {
    const Manifest wanted = manifestOf(jobs);
    Manifest baked = readManifest(res);
    BakeReport report{.removed = removeStale(baked, wanted, res)};
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (isFresh(job, baked, res)) continue;
        due.push_back(&job);
        report.written += static_cast<int>(job.outputs.size());
    }
    markUnfinished(due, baked);
    // This must reach the disk before run. Otherwise a stopped bake could leave new files under
    // old keys, and a return to the old sources would count them as fresh.
    writeManifest(res, baked);
    run(due, res, cache, progress);
    writeManifest(res, wanted);
    return report;
}

}  // namespace hexwick::bake
