// The translations: compiled for the game, and searched for the characters that the fonts must have.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake {

/// Compiles each i18n/*.po with msgfmt. A text may be listed under several screens; the first holds.
Jobs catalogueJobs(const Path& assets);

/// The text of every catalogue, without its comments.
std::string catalogueText(const Path& assets);

}  // namespace hexwick::bake
