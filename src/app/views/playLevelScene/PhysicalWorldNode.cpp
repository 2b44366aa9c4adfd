#include "app/views/playLevelScene/PhysicalWorldNode.h"

#include <algorithm>

#include "app/bubbles/Bubble.h"
#include "app/items/Item.h"
#include "app/views/playLevelScene/Buckets.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ScoreBase.h"
#include "engine/physics/PhysicsWorld.h"

namespace hexwick {
namespace {

constexpr Vec2 GRAVITY{0, -400};
constexpr Material BUBBLE_MATERIAL{.restitution = 1};
constexpr CollisionBits PASSES_OTHER_BUBBLES{.category = 1, .mask = 2};
constexpr double BUBBLE_MASS = 10;

constexpr int BUBBLE_INITIAL_SPEED_LIMIT = 180;
constexpr double BUBBLE_BOOM_SPEED_LIMIT = 500;
constexpr int THROW_SIDE_SPEED_LIMIT = 200;
constexpr int COPY_SPEED = 300;
constexpr int MIN_SPIN = 8;
constexpr int MAX_SPIN = 15;

constexpr double COLLISION_REDUCT = 0.8;
constexpr double MIN_COLLISION_SPEED = 200;
constexpr double MAX_COLLISION_SPEED = 500;
constexpr double BUBBLE_COMBO_TIME = 0.3;
constexpr Vec2 ZHANGYU_SCORE_POSITION{0, 20};

/// What a hit on a red bumper adds to its chain's points, by its number in the chain. Gold doubles it.
constexpr std::array ZHANGYU_SCORE_TABLE{25, 25, 50, 100};

/// What a blue bumper throws up for a falling piece: a new one of what it stands for. The Blitz stands for
/// the electric bubble that it lands as, which is no play item, so it is not copied.
std::unique_ptr<Piece> makeCopy(const Piece& bubble) {
    const std::optional<ItemType> item = bubble.getItemType();
    if (item == ItemType::DIANCI) return nullptr;
    return item ? Item::make(*item) : Bubble::make(bubble.getValue());
}

/// Within 45 degrees of straight down.
Vec2 drawFallVelocity(Random& random) {
    const int sideways = random.between(1, BUBBLE_INITIAL_SPEED_LIMIT);
    return {sideways * random.sign(), -random.between(sideways, BUBBLE_INITIAL_SPEED_LIMIT)};
}

}  // namespace

PhysicalWorldNode::PhysicalWorldNode(PhysicsWorld& world, HudScene& scene)
    : world(world), scene(scene), buckets(add<Buckets>({.z = 1}, world)) {
    world.setGravity(GRAVITY);
    scheduleUpdate();
}

void PhysicalWorldNode::addBubbleToPhysicalWorld(std::unique_ptr<Piece> bubble, Vec2 at,
                                                 DropDirection direction) {
    launch(std::move(bubble), at,
           direction ? direction->unitOr({0, -1}) * BUBBLE_BOOM_SPEED_LIMIT
                     : drawFallVelocity(engine().random()));
}

void PhysicalWorldNode::throwUp(std::unique_ptr<Piece> bubble, Vec2 from, int maxSpeed) {
    Random& random = engine().random();
    const int sideways = random.between(1, THROW_SIDE_SPEED_LIMIT);
    launch(std::move(bubble), from, {sideways * random.sign(), random.between(2 * maxSpeed / 3, maxSpeed)});
}

void PhysicalWorldNode::launch(std::unique_ptr<Piece> bubble, Vec2 from, Vec2 velocity) {
    // A sliding or turning board can drop a bubble from beyond a wall, where it would never reach a bucket.
    from.x = std::clamp(from.x, BUBBLE_LENGTH, CONFIG_SCREEN_WIDTH - BUBBLE_LENGTH);
    Piece& falling = addChild(std::move(bubble), {.at = from});
    falling.setVisible(true);
    PhysicsBody& body = world.addCircle(falling, BUBBLE_LENGTH, BUBBLE_MATERIAL, PASSES_OTHER_BUBBLES);
    body.setMass(BUBBLE_MASS);
    body.setVelocity(velocity);
    const int spin = engine().random().between(MIN_SPIN, MAX_SPIN);
    body.setAngularVelocity(spin * engine().random().sign());
    bubbleTable.push_back({falling, body});
}

void PhysicalWorldNode::onFrameUpdate(double dt) {
    const std::size_t before = bubbleTable.size();
    for (std::size_t i = before; i-- > 0;) {
        bubbleTable[i].updateComboTime(dt);
        if (!bubbleTable[i].bubble) continue;
        if ((bubbleTable[i].age += dt) >= LONGEST_FALL) {
            bubbleTable[i].bubble->remove();
        } else {
            checkBubbleCollision(bubbleTable[i]);
        }
    }
    std::erase_if(bubbleTable, [](const Falling& falling) { return !falling.bubble; });
    // Only a field that holds bubbles can be stuck. The empty one under the save-me offer must not carry
    // its wait over to the bubbles that the continue brings.
    const bool isStill = !bubbleTable.empty() && bubbleTable.size() == before;
    if (scene.score->isBubbleUsedUp()) noBubbleTimeCount = isStill ? noBubbleTimeCount + dt : 0;
    scene.checkGameWin(dt);
}

void PhysicalWorldNode::Falling::updateComboTime(double dt) {
    if (comboTime > 0) {
        comboTime -= dt;
    } else {
        hitCount = currentScore = 0;
    }
}

void PhysicalWorldNode::checkBubbleCollision(Falling& falling) {
    Piece& bubble = *falling.bubble;
    if (const auto slot = zhangYuTable.checkCollision(bubble.getPosition())) {
        onBubbleCollision(falling, *slot);
    } else if (buckets.tryCatch(bubble.getPosition(), *scene.score)) {
        bubble.remove();
    }
}

void PhysicalWorldNode::onBubbleCollision(Falling& falling, int slot) {
    ZhangYu& bumper = *zhangYuTable.at(slot);
    const Vec2 away = (falling.bubble->getPosition() - bumper.getPosition()).unitOr({0, 1});
    const double speed = COLLISION_REDUCT * falling.body->getVelocity().length();
    falling.body->setVelocity(away * std::clamp(speed, MIN_COLLISION_SPEED, MAX_COLLISION_SPEED));
    bumper.onCollision(std::abs(away.x) <= std::abs(away.y));

    falling.comboTime = BUBBLE_COMBO_TIME;
    const int points =
        ZHANGYU_SCORE_TABLE[std::min<std::size_t>(falling.hitCount++, ZHANGYU_SCORE_TABLE.size() - 1)];
    if (bumper.getType() == ZhangYuType::LAN) return throwCopy(falling, bumper);
    falling.currentScore += bumper.getType() == ZhangYuType::JIN ? 2 * points : points;
    scene.score->addScore(falling.currentScore, bumper.getPosition() + ZHANGYU_SCORE_POSITION,
                          {ScoreSource::Type::ZHANGYU, slot});
}

// The copy keeps the age of its original, so that no trap outlives the longest fall by copying itself.
void PhysicalWorldNode::throwCopy(const Falling& falling, ZhangYu& blue) {
    if (!blue.takeCopy()) return blue.resetType(ZhangYuType::HONG);
    auto copy = makeCopy(*falling.bubble);
    if (!copy) return;
    const double age = falling.age;  // The table may move as the copy joins it.
    throwUp(std::move(copy), falling.bubble->getPosition(), COPY_SPEED);
    bubbleTable.back().age = age;
}

bool PhysicalWorldNode::checkBubbleInWorld() {
    if (noBubbleTimeCount >= BUBBLE_ZERO_DETECT_TIME) {
        for (const Falling& stuck : std::exchange(bubbleTable, {})) removeIfAny(stuck.bubble);
    }
    return bubbleTable.empty();
}

std::vector<const Piece*> PhysicalWorldNode::listFalling() const {
    std::vector<const Piece*> pieces;
    for (const Falling& falling : bubbleTable) {
        if (falling.bubble) pieces.push_back(falling.bubble.get());
    }
    return pieces;
}

void PhysicalWorldNode::initialZhangYu() {
    for (int i = 0; i < 2; ++i) addZhangYu(scene.gameConfig.startZhangYuType, scene.gameConfig.dunZhangYu);
}

void PhysicalWorldNode::addZhangYu(ZhangYuType type, bool isDun) {
    if (zhangYuTable.isFull()) return zhangYuTable.raise(type);
    auto& bumper = add<ZhangYu>({.at = zhangYuTable.zhangYuGetPosition(engine().random())}, type);
    if (isDun) bumper.addDun();
    if (scene.gameConfig.zhangYuRemove == 1) bumper.addXingYun();
    bumper.startAnimation(scene.getNode());
    zhangYuTable.addZhangYu(bumper);
}

}  // namespace hexwick
