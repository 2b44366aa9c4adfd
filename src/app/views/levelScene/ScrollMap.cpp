/*
 * Picks the map for a chapter and dresses it with its moving decorations. The shared base is built
 * first from the chapter's data and the visit; each map then adds its own skeletons, and the
 * second also its fires and clouds. Decorations are children of the map, so their places are in
 * map coordinates and they scroll with it.
 */
#include "app/views/levelScene/ScrollMap.h"

#include <algorithm>

#include "app/model/AnimationFrame.h"
#include "app/views/levelScene/Chapter.h"
#include "engine/effects/Skeleton.h"

namespace hexwick {
namespace {

constexpr int ALL_ANIMATION_ZORDER = 200;
// Above the decorations' 200, so the clouds cover any that reach under them.
constexpr int YUN_ZORDER = 500;
constexpr Vec2 YUN_POSITION{240, 2620};
constexpr Vec2 COME_POSITION{240, 2403};
constexpr int FIRE_FRAMES = 6;
constexpr double FIRE_FRAME_TIME = 0.1;

void addSkeleton(Node& map, const std::string& folder, const MapDecoration& place) {
    map.add<Skeleton>({.at = {place.x, place.y}, .z = ALL_ANIMATION_ZORDER, .scale = place.scale},
                      folder + "skeleton.json", folder + "skeleton.atlas", "animation");
}

class ScrollMapOne final : public ScrollMapBase {
public:
    explicit ScrollMapOne(const MapVisit& visit) : ScrollMapBase(Chapter::get(1), visit) {
        addSkeleton(*this, "ui/", MAP_ONE_SHIP);
    }
};

class ScrollMapTwo final : public ScrollMapBase {
public:
    explicit ScrollMapTwo(const MapVisit& visit) : ScrollMapBase(Chapter::get(2), visit) {
        addSkeleton(*this, "ui/pangxie/", MAP_TWO_CRAB);
        addSkeleton(*this, "ui/haiou/", MAP_TWO_GULL);
        for (const MapFire& fire : MAP_TWO_FIRES) setUpFire(fire);
        setUpYun();
    }

private:
    void setUpFire(const MapFire& fire) {
        std::vector<int> frames = AnimationFrame::upTo(FIRE_FRAMES);
        // Starts the loop at the fire's own frame without losing one: with frames 1 to 6, a first
        // frame of 3 gives 3, 4, 5, 6, 1, 2. A first frame that isn't in the list leaves the order
        // as it was.
        std::rotate(frames.begin(), std::ranges::find(frames, fire.firstFrame), frames.end());
        AnimationFrame::createSingleAnimation(*this, {.frameName = "animation_scene_fire",
                                                      .frameTable = frames,
                                                      .duration = FIRE_FRAME_TIME,
                                                      .position = {fire.place.x, fire.place.y},
                                                      .zorder = ALL_ANIMATION_ZORDER,
                                                      .scale = fire.place.scale,
                                                      .isRepeat = true});
    }

    /// The clouds over what lies beyond the last level.
    void setUpYun() {
        // Hangs down from its top edge at y 2620, just under the map's height of 2635, while the
        // last level stands at 2050. A taller map needs both cloud positions moved.
        add<Sprite>({.at = YUN_POSITION, .z = YUN_ZORDER, .anchor = Anchor::TOP}, "levelScene/yun.png");
        add<Sprite>({.at = COME_POSITION, .z = YUN_ZORDER}, "levelScene/coming.png");
    }
};

}  // namespace

// Any index but 1 gives the second map. The caller owns the result.
std::unique_ptr<ScrollMapBase> ScrollMap::make(int index, const MapVisit& visit) {
    if (index == 1) return std::make_unique<ScrollMapOne>(visit);
    return std::make_unique<ScrollMapTwo>(visit);
}

}  // namespace hexwick
