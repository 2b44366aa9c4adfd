// The baking of assets/audio: every recipe becomes a .wav and an .ogg of its name.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake::audio {

Jobs soundJobs(const Path& assets);

}  // namespace hexwick::bake::audio
