// Brings res/ up to date with a list of jobs. A manifest in res/ holds the key that each file was baked
// from, so only what changed is written and what no job makes any longer is removed.
#pragma once

#include <iosfwd>

#include "bake/core/Cache.h"

namespace hexwick::bake {

struct BakeReport {
    int written = 0;
    int removed = 0;
};

/// Two jobs with one output are an error. A long bake tells `progress` how far it is.
BakeReport bakeAll(const Jobs& jobs, const Path& res, const Cache& cache, std::ostream& progress);

}  // namespace hexwick::bake
