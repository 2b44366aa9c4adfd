/*
 * Turns the drawings into bake jobs. Each picture is given a destination and a job in parallel;
 * then a single thread sorts them into files of their own and frames grouped by atlas. An atlas
 * job takes its frames' jobs as ingredients and packs their pictures. The icon's jobs are added
 * last.
 */
#include "bake/art/ArtJobs.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/art/IconJobs.h"
#include "bake/art/Kit.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/picture/Atlas.h"

namespace hexwick::bake {
namespace {

/// The job of each frame, by name.
using Frames = std::map<std::string, Job>;

Job atlasJob(const std::string& atlas, Frames&& frames) {
    // For example, plist/ui.plist is written along with plist/ui.png.
    Job job{.source = atlas, .outputs = {atlas, Path(atlas).replace_extension(".png").string()}};
    std::vector<std::string> names;
    std::string contents;
    for (auto& [name, frame] : frames) {
        names.push_back(name);
        // The map yields frames in order of name, so the contents, and the key made from them,
        // don't depend on the order of the drawings. The frame's key must be read before the job
        // is moved below.
        contents += fmt::format("{} {}\n", frame.key, name);
        job.ingredients.push_back(std::move(frame));
    }
    job.key = keyOf({ATLAS_RECIPE, contents});
    // Names and ingredients were filled in the same loop, so pictures[i] belongs to names[i].
    job.make = [names](const std::vector<Products>& pictures) {
        std::vector<Frame> frames;
        for (size_t i = 0; i < names.size(); ++i)
            frames.push_back({names[i], Image::fromPng(pictures[i].at(0))});
        return packAtlas(frames);
    };
    return job;
}

/// The game finds the frames of all its atlases by name alone; a skeleton's parts are its own.
class FrameNames {
public:
    void claim(const Destination& destination, const std::string& source) {
        // Property lists share the empty owner, so a name may occur once among them all. Another
        // atlas owns its names: two skeletons may each have an arm.png.
        const std::string owner = destination.atlas.ends_with(".plist") ? "" : destination.atlas;
        const auto [known, isNew] = sources.emplace(std::pair(owner, destination.name), source);
        if (isNew) return;
        throw BakeError(fmt::format("{}: {} is also made by {}", source, destination.name, known->second));
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> sources;
};

}  // namespace

Destination destinationOf(const Picture& picture, const Path& assets) {
    const std::string name = picture.name + ".png";
    // A leading slash in the name sets the whole path and overrides the folder: "/a/b" goes to
    // a/b.png, outside any atlas.
    if (name.starts_with('/')) return {name.substr(1)};
    const std::string folder = std::filesystem::relative(picture.source, assets).parent_path().string();
    const std::vector<std::string_view> steps = split(folder, '/');
    // art/plist/ui/a.svg becomes the frame a.png of plist/ui.plist. The slash at the end of the
    // prefix guarantees that steps[2] exists.
    if (folder.starts_with("art/plist/")) return {name, fmt::format("plist/{}.plist", steps[2])};
    if (steps.size() == 1 || steps[0] == "..") return {name};
    // The path without its first step: skeletons/hero/parts/arm.svg has "hero/parts" here and
    // becomes the frame arm.png of hero/skeleton.atlas, while art/ui/a.svg goes on to ui/a.png.
    const Path inside = folder.substr(steps[0].size() + 1);
    if (steps[0] == "skeletons" && steps.back() == "parts") {
        return {name, (inside.parent_path() / "skeleton.atlas").string()};
    }
    return {(inside / name).string()};
}

std::vector<Path> listDrawings(const Path& folder) {
    std::vector<Path> files = listFiles(folder, ".svg");
    std::erase_if(files, [](const Path& file) { return file.parent_path().string().ends_with(KIT_FOLDER); });
    return files;
}

Jobs artJobs(const Path& assets) {
    std::vector<Path> files = listDrawings(assets / "art");
    std::ranges::copy(listDrawings(assets / "skeletons"), std::back_inserter(files));
    const Kit kit(assets / KIT_FOLDER);
    std::vector<Picture> pictures = readDrawings(files, kit);
    // Sized beforehand, so that each task writes only its own element and needs no lock.
    std::vector<std::pair<Destination, Job>> placed(pictures.size());
    inParallel(pictures.size(), [&](size_t i) {
        // Must come first, as the next line moves the picture away.
        placed[i].first = destinationOf(pictures[i], assets);
        placed[i].second = pictureJob(std::move(pictures[i]));
    });
    Jobs jobs;
    std::map<std::string, Frames> atlases;
    FrameNames frameNames;
    for (auto& [destination, job] : placed) {
        if (destination.atlas.empty()) {
            job.outputs = {destination.name};
            jobs.push_back(std::move(job));
        } else {
            // Claimed before the assignment below, which would silently replace a frame of the
            // same name.
            frameNames.claim(destination, job.source);
            atlases[destination.atlas][destination.name] = std::move(job);
        }
    }
    for (auto& [atlas, frames] : atlases) jobs.push_back(atlasJob(atlas, std::move(frames)));
    std::ranges::move(iconJobs(readDrawings(listDrawings(assets / ICON_FOLDER), kit)),
                      std::back_inserter(jobs));
    return jobs;
}

}  // namespace hexwick::bake
