/*
 * Spawns lights below the screen at a random place and sends them off the top. The block table
 * remembers those still near the spawn line, so that a new one can avoid them sideways. Call
 * hasRoom right before addItem: it clears the blocks whose sprite is gone, and the gap search
 * reads the position of every block left.
 */
#include "app/views/playLevelScene/RisingLights.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

struct RisingLights::Kind {
    int upToDraw;  ///< Of 1 to 100.
    bool isShaft;
    Size size;
};

namespace {

constexpr Size SHAFT_PICTURE{20, 503};
constexpr double SPAWN_LINE = -100;
constexpr double CLEARANCE = 10;
constexpr std::size_t MAX_BLOCKS = 10;
constexpr int KIND_TRIES = 10;
constexpr int POSITION_TRIES = 3;

}  // namespace

bool RisingLights::hasRoom() {
    std::erase_if(bgBlockTable, [](const Block& block) {
        // The anchor is the top edge, so a block is forgotten once its bottom edge is more than 10
        // above the spawn line: a spark 50 high when its top passes -40.
        return !block.item || block.item->getPosition().y > SPAWN_LINE + block.size.height + CLEARANCE;
    });
    return bgBlockTable.size() < MAX_BLOCKS;
}

void RisingLights::addItem() {
    constexpr std::array<Kind, 5> KINDS{{{30, false, {40, 50}},
                                         {50, true, {20, 503}},
                                         {70, true, {30, 503}},
                                         {90, true, {70, 628}},
                                         {100, true, {150, 700}}}};
    Random& random = engine().random();
    for (int kindTry = 0; kindTry < KIND_TRIES; ++kindTry) {
        // The limits are cumulative and must rise to 100, or the search could run off the end. A
        // draw of 45 picks the entry with limit 50, which thus has a chance of 20 in 100.
        const Kind& kind = *std::ranges::lower_bound(KINDS, random.between(1, 100), {}, &Kind::upToDraw);
        for (int positionTry = 0; positionTry < POSITION_TRIES; ++positionTry) {
            // Up to 30 places are tried in all; drawing the kind again gives a narrower one the
            // chance to fit.
            if (const int x = random.between(1, 480); isFree(x, kind.size.width)) return launch(kind, x);
        }
    }
}

bool RisingLights::isFree(int x, double width) const {
    const auto touches = [&](const Block& block) {
        // Widths of 20 and 70 need their centres more than 45 apart.
        return std::abs(block.item->getPosition().x - x) <= (block.size.width + width) / 2;
    };
    return x >= width / 2 && x + width / 2 <= screenSize().width &&
           std::ranges::none_of(bgBlockTable, touches);
}

void RisingLights::launch(const Kind& kind, int x) {
    Random& random = engine().random();
    auto& item =
        add<Sprite>({.at = {x, SPAWN_LINE}, .anchor = Anchor::TOP, .opacity = random.between(100, 200)},
                    kind.isShaft ? "baozou_bgItem_2.png" : "baozou_bgItem_1.png");
    // The shafts share one picture, stretched to size: a width of 70 scales it by 3.5.
    if (kind.isShaft)
        item.setScale({kind.size.width / SHAFT_PICTURE.width, kind.size.height / SHAFT_PICTURE.height});
    // Right off the top, however tall the screen is.
    const double rise = screenSize().height + kind.size.height - SPAWN_LINE;
    item.run(sequence(moveBy(rise / random.between(1800, 2400), {0, rise}), removeSelf()));
    bgBlockTable.push_back({item, kind.size});
}

}  // namespace hexwick
