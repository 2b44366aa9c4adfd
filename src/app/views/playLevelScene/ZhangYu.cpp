/*
 * Draws a bumper as a sprite inside a node, with its marks beside the sprite. Entrance, bounce and
 * exit scale the sprite alone, so the marks keep their own pulse. A kind selects the picture, and
 * changing it restarts the count of hits.
 */
#include "app/views/playLevelScene/ZhangYu.h"

#include <array>

#include "app/model/AnimationFrame.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr std::array FRAMES{"zhangyu_hong.png", "zhangyu_jin.png", "zhangyu_lan.png"};
constexpr int MAX_COPIES = 11;
constexpr int PUFF_FRAMES = 14;
constexpr double PUFF_FRAME_TIME = 0.06;
constexpr int PUFF_ZORDER = 650;

}  // namespace

ZhangYu::ZhangYu(ZhangYuType type) : zhangYu(add<Sprite>({.scale = 0})), type(type) {
    resetType(type);
}

void ZhangYu::resetType(ZhangYuType value) {
    type = value;
    hitCount = 0;
    // Kinds count from 1 and frames from 0, so `LAN`, which is 3, takes the frame at index 2.
    zhangYu.setFrame(FRAMES.at(static_cast<std::size_t>(type) - 1));
}

bool ZhangYu::takeCopy() {
    // Hits 1 to 11 answer true and the twelfth false, until `resetType` starts the count again.
    return ++hitCount <= MAX_COPIES;
}

void ZhangYu::addDun() {
    attachDun = true;
    addMark("zhangyu_dun.png", {2, -11});
}

void ZhangYu::addXingYun() {
    addMark("zhangyu_xingyun.png", {0, 16});
}

void ZhangYu::addMark(const char* frame, Vec2 offset) {
    add<Sprite>({.at = offset}, frame)
        .run(repeatForever(sequence(spawn(scaleTo(1, 0.8), fadeOut(1)), spawn(scaleTo(1, 1), fadeIn(1)))));
}

void ZhangYu::startAnimation(Node& scene) {
    playSound(AudioSoundName::zhangYuAdd);
    AnimationFrame::createSingleAnimation(scene, {.frameName = "animation_big_remove",
                                                  .frameTable = AnimationFrame::upTo(PUFF_FRAMES),
                                                  .duration = PUFF_FRAME_TIME,
                                                  .position = getPosition(),
                                                  .zorder = PUFF_ZORDER,
                                                  .scale = 0.6});
    const Action breath = sequence(scaleTo(1, 0.95, 1.05), scaleTo(1, 1.05, 0.95));
    // The puff lasts 14 * 0.06 = 0.84 seconds and the growth 0.7, so breathing starts when both
    // are over.
    zhangYu.run(sequence(spawn(scaleTo(0.7, 1), wait(PUFF_FRAMES * PUFF_FRAME_TIME)), repeatForever(breath)));
}

void ZhangYu::onCollision(bool isVertical) {
    playSound(AudioSoundName::zhangYuHit1);
    const double side = isVertical ? 1 : -1;
    // A vertical hit first makes it 0.75 wide and 1.25 high; otherwise the two are swapped. It
    // then swings a little the other way and settles at 1.
    zhangYu.run(sequence(scaleTo(0.06, 1 - 0.25 * side, 1 + 0.25 * side),
                         scaleTo(0.07, 1 + 0.1 * side, 1 - 0.1 * side), scaleTo(0.08, 1)));
}

void ZhangYu::removeAnimation() {
    playSound(AudioSoundName::zhangYuRemove);
    // The endless breathing also sets the scale and would work against the shrinking.
    zhangYu.stopAllActions();
    // The sprite runs the action, but the whole node is removed, and its marks with it.
    zhangYu.run(sequence(spawn(scaleTo(0.5, 0), fadeOut(0.5)), call([this] { remove(); })));
}

}  // namespace hexwick
