/*
 * Drives the game one act at a time: it puts away an interrupting card, follows a tutorial,
 * shoots, or lets a step pass and watches. The counters that watch keeps decide when isWorthAiming
 * lets a shot be made, and shoot hands the measured pace to a Sight, which can't tell motion from
 * a single picture. A shot sets both counters back, so the next one waits for the board again.
 */
#include "sim/players/PlayThrough.h"

#include "app/boards/BubbleBoard.h"
#include "app/scenes/BasePlayScene.h"
#include "app/views/button/ButtonBase.h"
#include "app/views/endlessScene/Treasure.h"
#include "app/views/endlessScene/TreasurePopUp.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/ScoreBase.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/SaveMePopUp.h"
#include "app/views/teachNode/BaseTeachNode.h"
#include "engine/headless/Driver.h"
#include "sim/players/Fan.h"

namespace hexwick::sim {
namespace {

/// A person's time to aim, and longer than a squid or a starfish takes over its turn.
constexpr int CALM_STEPS = 30;
/// A board that never calms down is shot at all the same.
constexpr int PATIENCE_STEPS = 4 * STEPS_PER_SECOND;
constexpr double STEADY_TOLERANCE = 1e-3;
/// From the launcher to the finger: any angle of a Fan is then in the upper band.
constexpr double AIM_DISTANCE = 200;

// Paces are compared with each other and not with zero, so a board that turns evenly counts as
// calm.
bool isSamePace(const Pose& a, const Pose& b) {
    return std::abs(a.rotation - b.rotation) < STEADY_TOLERANCE &&
           distance(a.position, b.position) < STEADY_TOLERANCE;
}

// Any card not named here counts as a result once it rests, so playToResult would end on a new
// kind of interruption until it is added.
bool isInterruption(const PopUp& card) {
    return dynamic_cast<const InstructionPopUp*>(&card) || dynamic_cast<const SaveMePopUp*>(&card) ||
           dynamic_cast<const TreasurePopUp*>(&card);
}

/// On the chest card: the OK button once it shows, and until then a chest.
const Node& findNextControl(const TreasurePopUp& card) {
    for (const ButtonBase* button : findAll<ButtonBase>(card)) {
        if (button->isVisible()) return *button;
    }
    return *findAll<Treasure>(card).front();
}

int countShots(const HudScene& scene) {
    const BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
    return scene.score->getBubbleAmount() + launcher.countLoaded();
}

}  // namespace

PlayThrough::PlayThrough(Driver& driver, BasePlayScene& scene, Skill skill, std::uint64_t seed)
    : driver(driver), scene(scene), player(Player::make(skill, seed)) {}

bool PlayThrough::playUntil(const std::function<bool()>& isDone, double maxSeconds) {
    for (const double limit = driver.getSeconds() + maxSeconds; !isDone(); act()) {
        // Asked after isDone, so a goal met right at the limit still counts, and with no seconds
        // at all nothing is played.
        if (driver.getSeconds() >= limit) return false;
    }
    return true;
}

PopUp* PlayThrough::playToResult(double maxSeconds) {
    return playUntil([this] { return findResultCard() != nullptr; }, maxSeconds) ? findResultCard() : nullptr;
}

PopUp* PlayThrough::findResultCard() const {
    PopUp* card = scene.getTopPopUp();
    return card && card->isResting() && !isInterruption(*card) ? card : nullptr;
}

void PlayThrough::act() {
    if (const PopUp* card = scene.getTopPopUp()) {
        card->isResting() && isInterruption(*card) ? putAway(*card) : driver.step();
    } else if (hasStopped || !isWorthAiming()) {
        watch();
    } else if (const auto* tutorial = scene.find<BaseTeachNode>()) {
        follow(*tutorial);
    } else {
        shoot();
    }
}

void PlayThrough::putAway(const PopUp& card) {
    const auto* chests = dynamic_cast<const TreasurePopUp*>(&card);
    chests ? driver.tap(findNextControl(*chests)) : driver.backKey();
}

/// One step, in which the board's pace is taken.
void PlayThrough::watch() {
    // The step may do away with the board; the handle is then empty, and nothing more is read from
    // it.
    const Handle<BubbleBoard> board = scene.board;
    // Noted right before the step, so that the pace covers this step alone, even if others have
    // passed since the last watch.
    if (board) pose = {board->getBatch().getPosition(), board->getBatch().getRotation()};
    driver.step();
    if (!scene.isHeroMode() && !scene.score->isTargetComplete()) shotsLeft = countShots(scene);
    if (!board || scene.controlItem->getShootingBubbles().isShootingBubbles()) {
        calmSteps = waitedSteps = 0;
        return;
    }
    const Node& batch = board->getBatch();
    const Pose before = std::exchange(pace, {(batch.getPosition() - pose.position) / STEP_TIME,
                                             (batch.getRotation() - pose.rotation) / STEP_TIME});
    // A board without a top may drift up or down evenly and still be calm; one with a top is
    // scrolling then.
    const bool isScrolling = board->isScrollDue() || (board->getTopPosition() && pace.position.y != 0);
    calmSteps = board->isSettled() && !isScrolling && isSamePace(before, pace) ? calmSteps + 1 : 0;
    ++waitedSteps;
}

bool PlayThrough::isWorthAiming() const {
    return (calmSteps >= CALM_STEPS || waitedSteps >= PATIENCE_STEPS) && !scene.isTouchBlocked() &&
           scene.controlItem->canShoot();
}

void PlayThrough::follow(const BaseTeachNode& tutorial) {
    if (const std::optional<Vec2> target = tutorial.getTarget()) driver.tap(*target);
    watch();
}

void PlayThrough::shoot() {
    Move move = player->choose(Sight(scene, pace));
    if (move.swapsFirst) {
        BubbleShooter& launcher = scene.controlItem->getBubbleShooter();
        driver.tap(launcher.getWorldPosition());
        while (launcher.isMoving() && !scene.getTopPopUp()) watch();
        if (!scene.controlItem->canShoot()) return;
        // On a moving board the angle has gone stale while the balls changed places, so the player
        // looks again. Another swap is ruled out, as it would undo this one. On a still board the
        // first angle stands.
        if (!isSamePace(pace, {})) {
            Sight sight(scene, pace);
            sight.canSwap = false;
            move = player->choose(sight);
        }
    }
    // At an angle of 0 the tap falls 200 units straight above SHOOT_POSITION.
    driver.tap(SHOOT_POSITION + getDirection(move.angle) * AIM_DISTANCE);
    calmSteps = waitedSteps = 0;
}

}  // namespace hexwick::sim
