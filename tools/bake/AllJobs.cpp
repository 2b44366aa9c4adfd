/*
 * Gathers the jobs of every kind of asset into one list, and adds plain copies of the hand-written
 * files.
 */
#include "bake/AllJobs.h"

#include <algorithm>

#include "bake/art/ArtJobs.h"
#include "bake/audio/SoundJobs.h"
#include "bake/levels/LevelJobs.h"
#include "bake/text/Catalogue.h"
#include "bake/text/FontJobs.h"

namespace hexwick::bake {
namespace {

/// The hand-written files of a folder, copied as they are.
Jobs copyJobs(const Path& folder, const Path& destination) {
    Jobs jobs;
    for (const Path& file : listFiles(folder)) {
        // Drawings among the skeletons are baked by artJobs instead.
        if (file.extension() == ".svg") continue;
        // The path below the folder is kept: particles/a/b under the assets becomes particles/a/b.
        const Path output = destination / file.lexically_relative(folder);
        jobs.push_back(plainFileJob(file.string(), output.string(), readFile(file)));
    }
    return jobs;
}

}  // namespace

Jobs allJobs(const Path& assets) {
    Jobs jobs;
    const auto add = [&](Jobs more) { std::ranges::move(more, std::back_inserter(jobs)); };
    add(artJobs(assets));
    add(fontJobs(assets));
    add(catalogueJobs(assets));
    add(audio::soundJobs(assets));
    add(levels::levelJobs(assets / "levels"));
    add(copyJobs(assets / "particles", "particles"));
    // With an empty destination the files land at the root of the output.
    add(copyJobs(assets / "skeletons", ""));
    return jobs;
}

}  // namespace hexwick::bake
