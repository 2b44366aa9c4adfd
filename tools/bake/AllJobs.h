// Everything that is baked from the assets folder.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake {

/// Reads the sources and bakes nothing: this runs on every build, so the slow work belongs in the jobs.
Jobs allJobs(const Path& assets);

}  // namespace hexwick::bake
