/*
 * Makes one job that writes the icon's SVG and one more for a PNG at each size.
 */
#include "bake/art/IconJobs.h"

#include <fmt/core.h>

#include "bake/picture/Image.h"

namespace hexwick::bake {
namespace {

/// In pixels. The build chooses them, since it also installs them.
constexpr int ICON_SIZES[] = {HEXWICK_ICON_SIZES};

void checkIsOneSquare(const std::vector<Picture>& pictures) {
    if (pictures.size() == 1 && pictures[0].width == pictures[0].height) return;
    throw BakeError(fmt::format("{}: the icon is one square picture", pictures[0].source.string()));
}

}  // namespace

Jobs iconJobs(const std::vector<Picture>& pictures) {
    // This comes before the check, which reads the first picture.
    if (pictures.empty()) return {};
    checkIsOneSquare(pictures);
    const Picture& icon = pictures[0];
    Jobs jobs{plainFileJob(icon.source.string(), "icon/scalable.svg", icon.svg)};
    for (const int pixels : ICON_SIZES) {
        // The zoom is the wanted width over the usual one in pixels: 32 out of 128 is 0.25.
        Job job = pictureJob(icon, pixels / (icon.width * PIXELS_PER_POINT));
        job.outputs = {fmt::format("icon/{}.png", pixels)};
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace hexwick::bake
