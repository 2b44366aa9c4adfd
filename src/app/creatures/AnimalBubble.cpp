/*
 * Draws an animal and the two sprites over it as children of one node, placed at the middle of the
 * covered cells. The rescue moves that node to the scene, breaks up the bubble, and sends the
 * animal alone to the goal icon before onGone is called.
 */
#include "app/creatures/AnimalBubble.h"

#include "app/model/AnimationFrame.h"
#include "app/model/Motions.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double SMALLEST_SCALE = 0.4;
constexpr int FREED_ZORDER = 1300;

std::string getFramePrefix(BubbleTypeCode kind) {
    switch (kind) {
        case Level::BUBBLE_ANIMAL_HAIGUI: return "animal_haigui";
        case Level::BUBBLE_ANIMAL_HAILUO: return "animal_hailuo";
        case Level::BUBBLE_ANIMAL_HAIMA: return "animal_haima";
        case Level::BUBBLE_ANIMAL_HAIXING: return "animal_haixing";
        case Level::BUBBLE_ANIMAL_SHAYU: return "animal_shayu";
        default: return "animal_yu";
    }
}

struct AnimalSize {
    const char* name;
    double scale;
    Vec2 offset;  ///< From its first cell.
};

AnimalSize getAnimalSize(Footprint shape) {
    switch (shape) {
        // The offset leads from the first cell to the middle of the shape; for a hexagon that is
        // half a cell right and one row down.
        case Footprint::PointDown: return {"2", 0.5, {CELL_PITCH / 2, -ONE_ROW_HEIGHT / 2}};
        case Footprint::PointUp: return {"2.5", 0.5, {0, -ONE_ROW_HEIGHT / 2}};
        case Footprint::Hexagon: return {"3", 0.9, {CELL_PITCH / 2, -ONE_ROW_HEIGHT}};
        default: return {"1", SMALLEST_SCALE, {}};
    }
}

}  // namespace

// Members are built in the header's order, so framePrefix and sizeName must stay declared before
// the sprites whose file names use them.
AnimalBubble::AnimalBubble(BubbleTypeCode kind, Footprint shape, RowCol first, const Grid& grid)
    : animalTable(getFootprintCells(shape, first)),
      framePrefix(getFramePrefix(kind)),
      sizeName(getAnimalSize(shape).name),
      animal(add<Sprite>({.z = 200, .scale = getAnimalSize(shape).scale}, framePrefix + "_k.png")),
      bubble(add<Sprite>({.z = 300}, "animation_haicao_" + sizeName + "_1.png")),
      guang(add<Sprite>({.z = 301}, "guang_" + sizeName + ".png")) {
    setPosition(grid.getCenter(first) + getAnimalSize(shape).offset);
    setCascadeOpacity(true);
    bubble->run(idleWobble());
    guang->run(idleWobble());
}

void AnimalBubble::startRemoveAnimation(PlayScene& scene, Callback onGone) {
    playSound(AudioSoundName::animalSave1);
    // This comes before the burst, which is added to the scene at the node's position and so needs
    // that position in the scene's terms.
    liftOntoScene(*this, scene, FREED_ZORDER);
    bubbleRemoveAnimation();
    animal.setFrame(framePrefix + "_x.png");

    const SingleAnimationParams burst{.frameName = "animation_boss_remove",
                                      .frameTable = AnimationFrame::upTo(7),
                                      .duration = 0.06,
                                      .position = getPosition()};
    AnimationFrame::createSingleAnimation(scene.getNode(), burst);
    // The seven burst frames take 0.42 s and the flight with its beats and fade 1.6 s, so onGone
    // comes about 2 s after the rescue began.
    run(sequence(wait(7 * burst.duration), removeAnimation(), call(std::move(onGone)), removeSelf()));
}

void AnimalBubble::bubbleRemoveAnimation() {
    guang->remove();
    bubble->stopAllActions();
    bubble->setScale(1);
    bubble->run(sequence(
        AnimationFrame::createAnimation("", "animation_haicao_" + sizeName, AnimationFrame::upTo(4), 0.1),
        removeSelf()));
}

/// Every animal arrives as small as the smallest.
Action AnimalBubble::removeAnimation() const {
    // The node's scale multiplies the animal's own: 0.4 / 0.5 = 0.8 for the two pointed shapes and
    // 0.4 / 0.9, about 0.44, for a hexagon, so both end at 0.4.
    const double small = SMALLEST_SCALE / animal.getScale().x;
    const Action beat = sequence(scaleTo(0.1, 1.2 * small), scaleTo(0.1, 0.8 * small));
    return sequence(wait(0.5), spawn(moveTo(0.5, getGoalIconPosition() + Vec2{10, 0}), scaleTo(0.5, small)),
                    repeat(2, beat), call([] { playSound(AudioSoundName::targetCollect); }), fadeOut(0.2));
}

}  // namespace hexwick
