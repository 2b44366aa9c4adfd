// Bakes each font of assets/fonts/ into a description (JSON), a frame list and a sheet under res/fonts/.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake {

Jobs fontJobs(const Path& assets);

}  // namespace hexwick::bake
