/*
 * Runs the fever backdrop from its opening slide to its own removal. Three spawners, counted down
 * once a frame, feed lights, fish and big waves into their layers, where each sprite is moved by
 * an action that ends by removing it. The small wave keeps itself going instead, one hop starting
 * the next. Ending only stops the supply: the frame step waits until those three layers are empty,
 * then fades the node out and removes it.
 */
#include "app/views/playLevelScene/HeroMode.h"

#include <string>

#include "app/views/playLevelScene/RisingLights.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr double SLIDE_TIME = 1;
constexpr double FADE_TIME = 1;
constexpr int START_FISH = 15;
constexpr double FISH_GRAVITY = 1000;
constexpr double BIG_WAVE_GRAVITY = 2000;
constexpr double BIG_WAVE_FLOOR = -170;
constexpr double SMALL_WAVE_GRAVITY = 3000;
constexpr double SMALL_WAVE_SPEED = 1500;

/// Flies from `start` under `gravity` until it has come down to `floor`.
Action leap(Vec2 start, Vec2 speed, double gravity, double floor) {
    // The later root of the height equation, so the way up is included: a speed of 1500 under a
    // gravity of 3000, back to the starting height, takes (1500 + 1500) / 3000 = 1 second.
    const double seconds =
        (speed.y + std::sqrt(speed.y * speed.y + 2 * gravity * (start.y - floor))) / gravity;
    return tween(seconds, [=](Node& node, double progress) {
        const double time = progress * seconds;
        node.setPosition(start + speed * time - Vec2{0, gravity * time * time / 2});
    });
}

Sprite& addWave(Node& layer, const char* frame, Vec2 top, bool isMirrored) {
    auto& wave = layer.add<Sprite>({.at = top, .anchor = Anchor::TOP}, frame);
    wave.setFlippedX(isMirrored);
    return wave;
}

}  // namespace

HeroMode::HeroMode() : bgItems(add<RisingLights>()), bigWaves(add()), smallWaves(add()), fish(add()) {
    // The final fade runs on this node alone and reaches the sprites only through the layers.
    for (Node* layer : std::array<Node*, 5>{this, &bgItems, &bigWaves, &smallWaves, &fish})
        layer->setCascadeOpacity(true);
    scheduleUpdate();
}

void HeroMode::startAnimation() {
    // The lights wait until the slide is over. If fever time has ended by then, startBgItem leaves
    // them off.
    add<Sprite>({.at = screenCenter() - Vec2{0, screenSize().height}, .z = -1}, "bg/hero_mode.png")
        .run(sequence(moveTo(SLIDE_TIME, screenCenter()), call([this] { startBgItem(); })));
    addWavePair(2000);
    for (int i = 0; i < START_FISH; ++i) addFish({50, 75}, {1200, 1400});
}

void HeroMode::startWave() {
    waveSpawner.isOn = !endFlag;
    hopSmallWave(false);
}

void HeroMode::endHeroMode() {
    endFlag = true;
    bgItemSpawner.isOn = fishSpawner.isOn = waveSpawner.isOn = false;
}

bool HeroMode::Spawner::isDue(bool hasRoom) {
    // The countdown runs even while the spawner is off. A gap of 2 means two idle frames, so a
    // spawn on every third. Without room it stays at zero, and the spawn comes on the first frame
    // that has some.
    if (countdown > 0) {
        --countdown;
        return false;
    }
    if (!isOn || !hasRoom) return false;
    countdown = engine().random().between(minGap, maxGap);
    return true;
}

void HeroMode::onFrameUpdate(double /*dt*/) {
    if (bgItemSpawner.isDue(bgItems.hasRoom())) bgItems.addItem();
    if (fishSpawner.isDue()) addFish({150, 250}, {600, 800});
    if (waveSpawner.isDue()) addWavePair(engine().random().between(1500, 1700));

    if (endFlag && bgItems.getChildren().empty() && fish.getChildren().empty() &&
        bigWaves.getChildren().empty()) {
        // Without this the next frame would find the layers still empty and start a second fade.
        // The small wave is not waited for and fades with the rest.
        unscheduleUpdate();
        run(sequence(fadeOut(FADE_TIME), removeSelf()));
    }
}

/// Fish near a side jump away from it.
void HeroMode::addFish(Range sideways, Range upward) {
    Random& random = engine().random();
    const std::string frame = "baozou_fishItem_" + std::to_string(random.between(1, 4)) + ".png";
    const Vec2 start{random.between(0, 480), 0};
    // A start at 60 goes right and one at 400 goes left; between 100 and 380 chance decides.
    const int side = start.x < 100 ? 1 : start.x > 380 ? -1 : random.sign();
    const Vec2 speed{side * random.between(sideways.low, sideways.high),
                     random.between(upward.low, upward.high)};
    const Action jump = leap(start, speed, FISH_GRAVITY, 0);
    const Action spin = rotateBy(jump.getDuration(), side * random.between(50, 200) * jump.getDuration());
    fish.add<Sprite>({.at = start}, frame).run(sequence(spawn(jump, spin), removeSelf()));
}

void HeroMode::addWavePair(int speed) {
    const int side = engine().random().sign();
    // The wave that starts higher falls further and lands later: at a speed of 1500 it takes about
    // 1.6 seconds, the other 1.5.
    for (const Vec2 top : {Vec2{240 + 90 * side, 0}, Vec2{240 - 90 * side, BIG_WAVE_FLOOR}}) {
        addWave(bigWaves, "baozou_wave_1.png", top, side < 0)
            .run(sequence(leap(top, {0, speed}, BIG_WAVE_GRAVITY, BIG_WAVE_FLOOR), removeSelf()));
    }
}

/// The two small waves hop in turn.
void HeroMode::hopSmallWave(bool isMirrored) {
    // This is what breaks the chain, since each landing calls back here.
    if (endFlag) return;
    const Vec2 top{240, 0};
    addWave(smallWaves, "baozou_wave_2.png", top, isMirrored)
        .run(sequence(leap(top, {0, SMALL_WAVE_SPEED}, SMALL_WAVE_GRAVITY, 0),
                      call([this, isMirrored] { hopSmallWave(!isMirrored); }), removeSelf()));
}

}  // namespace hexwick
