/*
 * Serves a job's products from a folder of entries, one file per key, and makes them on a miss. A
 * get first loads without a lock; if that fails it locks the entry, loads again, and only then
 * makes and stores. Making a job gets its ingredients the same way, so locks nest from a job down
 * to its ingredients.
 */
#include "bake/core/Cache.h"

#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hexwick::bake {
namespace {

/// Makes others wait for an entry instead of baking it too. It only saves time, so it may fail.
class EntryLock {
public:
    explicit EntryLock(const Path& entry) : file(entry.string() + ".lock") {
        std::filesystem::create_directories(file.parent_path());
        // A failed open leaves -1, on which flock and close just fail, and the baking goes on
        // unlocked.
        descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        flock(descriptor, LOCK_EX);
    }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;
    ~EntryLock() {
        unlink(file.c_str());
        close(descriptor);
    }

private:
    Path file;
    int descriptor;
};

/// An entry is a line with the size of each product, then the products.
void store(const Path& entry, const Products& products) {
    // Products "abc" and "" become "3 0 ", a line end and "abc".
    std::string bytes;
    for (const std::string& product : products) bytes += std::to_string(product.size()) + ' ';
    bytes += '\n';
    for (const std::string& product : products) bytes += product;
    writeFile(entry, bytes);
}

/// Nothing if the entry is missing, or was cut short by a crash.
std::optional<Products> load(const Path& entry) {
    if (!std::filesystem::exists(entry)) return std::nullopt;
    const std::string bytes = readFile(entry);
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == bytes.npos) return std::nullopt;
    std::istringstream sizes(bytes.substr(0, lineEnd));
    Products products;
    size_t start = lineEnd + 1;
    for (size_t size = 0; sizes >> size; start += size) {
        // start never passes the end of the bytes, so the subtraction cannot wrap.
        if (size > bytes.size() - start) return std::nullopt;
        products.push_back(bytes.substr(start, size));
    }
    // Bytes left over also make the entry void.
    return start == bytes.size() ? std::optional(std::move(products)) : std::nullopt;
}

}  // namespace

Path Cache::chooseFolder(const Path& usualFolder) {
    const char* chosen = std::getenv("HEXWICK_BAKE_CACHE");
    return chosen && *chosen ? chosen : usualFolder;
}

bool Cache::has(const Job& job) const {
    return std::filesystem::exists(entryOf(job));
}

Products Cache::get(const Job& job) const {
    const Path entry = entryOf(job);
    if (auto products = load(entry)) return std::move(*products);
    const EntryLock lock(entry);
    // Another holder of the lock may have stored the entry during the wait.
    if (auto products = load(entry)) return std::move(*products);
    Products products = make(job);
    store(entry, products);
    return products;
}

Path Cache::entryOf(const Job& job) const {
    return folder / job.key.substr(0, 2) / job.key;
}

Products Cache::make(const Job& job) const {
    std::vector<Products> ingredients;
    // This stays outside within, so an ingredient's error names the ingredient's source and not
    // this job's as well.
    for (const Job& ingredient : job.ingredients) ingredients.push_back(get(ingredient));
    return within(job.source, [&] { return job.make(ingredients); });
}

}  // namespace hexwick::bake
