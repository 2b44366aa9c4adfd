// Remembers the products of every job under its key. Any number of threads, builds and checkouts may
// share one cache: an entry appears whole or not at all, and only one of them makes it.
#pragma once

#include <optional>

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake {

class Cache {
public:
    /// The folder that HEXWICK_BAKE_CACHE names, or else `usualFolder`.
    static Path chooseFolder(const Path& usualFolder);

    explicit Cache(Path folder) : folder(std::move(folder)) {}

    bool has(const Job& job) const;

    /// The job's products, made now unless they are remembered.
    Products get(const Job& job) const;

private:
    Path entryOf(const Job& job) const;
    Products make(const Job& job) const;

    Path folder;
};

}  // namespace hexwick::bake
