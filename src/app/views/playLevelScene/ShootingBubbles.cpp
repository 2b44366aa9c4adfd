/*
 * Moves the shots in flight and decides what ends them. A frame takes the newest flight first,
 * adds to its travelled length, and probes the board along the ideal path; without a hit, the
 * drawn piece moves on and may bounce or reach the ceiling. The drawn position and the probes
 * advance separately but start from the same point and speed. Board calls may remove flights, so
 * the list is searched again after them instead of trusting old references.
 */
#include "app/views/playLevelScene/ShootingBubbles.h"

#include <algorithm>

#include "app/boards/BubbleBoard.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ShotPath.h"

namespace hexwick {
namespace {

bool detectOutOfScreen(Vec2 point, Vec2 speed) {
    // A margin of `BUBBLE_LENGTH` lets a piece pass the sides and top before it counts as gone.
    // The lower edge counts just for a falling piece.
    return point.x < -BUBBLE_LENGTH || point.x > CONFIG_SCREEN_WIDTH + BUBBLE_LENGTH ||
           point.y > screenSize().height - BUBBLE_TOP_POSITION_OFF + BUBBLE_LENGTH ||
           (speed.y < 0 && point.y < BUBBLE_BOTTOM_POSITION);
}

}  // namespace

void ShootingBubbles::shootBubble(std::unique_ptr<Piece> shot, Vec2 direction) {
    Piece& flying = addChild(std::move(shot), {.at = SHOOT_POSITION});
    flying.setSpeed(direction * SHOT_SPEED);
    // The flight is listed before `afterShoot` runs, so anything that this sets off already finds
    // the shot among the flights.
    flights.push_back({flying, direction});
    flying.afterShoot();
}

ShootingBubbles::Flight* ShootingBubbles::find(const Piece* shot) {
    const auto found =
        std::ranges::find_if(flights, [&](const Flight& flight) { return flight.shot == shot; });
    // A handle whose piece is gone compares equal to null, so a null `shot` must not be taken for
    // a match.
    return shot && found != flights.end() ? &*found : nullptr;
}

void ShootingBubbles::removeShootingBubble(const Piece& shot) {
    // Flights whose piece no longer exists are swept out along with the given one.
    std::erase_if(flights, [&](const Flight& flight) { return !flight.shot || flight.shot == &shot; });
}

void ShootingBubbles::destroyAllShootingBubble() {
    for (const Flight& flight : std::exchange(flights, {})) removeIfAny(flight.shot);
}

// A landing may end any of the other flights, so each is looked up when its turn comes.
void ShootingBubbles::onMoveUpdate(double dt) {
    for (const Flight& listed : std::vector(flights.rbegin(), flights.rend())) {
        if (Flight* flight = find(listed.shot)) advance(*flight, dt);
    }
}

void ShootingBubbles::advance(Flight& flight, double dt) {
    Piece& shot = *flight.shot;
    const Vec2 start = shot.getPosition();
    const Vec2 next = start + shot.getSpeed() * dt;
    // This is the length of the path, bounces included, and not the distance from the shoot point.
    flight.currentMove += SHOT_SPEED * dt;
    if (const std::optional<Hit> hit = getDetectPoint(flight)) {
        onHit(shot, *hit, next);
    } else {
        detectWall(shot, next);
    }
    // `onHit` and `detectWall` may have ended this flight, so it is looked up before the piece is
    // touched. The test uses the position from the start of the frame.
    if (find(&shot) && shot.isItem() && detectOutOfScreen(start, shot.getSpeed())) {
        removeShootingBubble(shot);
        shot.onDestory(scene);
    }
}

std::optional<double> ShootingBubbles::getTopPosition() const {
    return scene.board ? scene.board->getTopPosition() : std::nullopt;
}

std::optional<ShootingBubbles::Hit> ShootingBubbles::getDetectPoint(Flight& flight) const {
    // Probes stand at whole multiples of `DETECT_STEP`, whatever the frame rate. After 4 probes
    // the fifth waits until the travelled length reaches 5 steps, and a long frame makes several
    // probes in a row. A hit returns at once.
    while ((flight.prevStep + 1) * DETECT_STEP <= flight.currentMove) {
        Vec2 probe = getPathPoint(flight.direction, ++flight.prevStep * DETECT_STEP);
        // With no board top the ceiling mirrors the path. For a ceiling at 700, a probe at 710
        // becomes 690, while one at 650 stays, since its mirror image of 750 is higher.
        if (!getTopPosition()) probe.y = std::min(probe.y, 2 * getCeilingLine() - probe.y);
        if (!scene.board) continue;
        if (const auto cell = scene.board->detectOnHit(probe)) return Hit{*cell, probe};
    }
    return std::nullopt;
}

void ShootingBubbles::onHit(Piece& shot, const Hit& hit, Vec2 next) {
    // The bubble that was hit answers first. On false the shot gets neither a landing nor a move
    // in this step.
    if (!scene.board->getGameBoard()[hit.cell].bubble->onHitted(scene, shot)) return;
    if (shot.onMoveBoard(scene, hit.cell)) return shot.onHitBoard(scene, hit.probe, hit.cell);
    shot.setPosition(next);
}

void ShootingBubbles::detectWall(Piece& shot, Vec2 next) {
    Vec2 place = next;
    Vec2 speed = shot.getSpeed();
    // Bounces work on local copies, so a corner can turn both x and y before the piece is updated
    // once.
    if (shot.onCollisionWall() && isAtWall(next.x)) {
        place.x = mirrorAtWall(next.x);
        speed.x = -speed.x;
    }
    const std::optional<double> top = getTopPosition();
    // Asking for an upward speed keeps a piece that has just bounced from being turned back up.
    if (shot.onCollisionTop() && !top && speed.y > 0 && next.y >= getCeilingLine()) {
        place.y = 2 * getCeilingLine() - next.y;
        speed.y = -speed.y;
    }
    shot.setPosition(place);
    shot.setSpeed(speed);

    if (shot.onCollisionWall() && speed.y < 0 && next.y <= BUBBLE_BOTTOM_POSITION) {
        removeShootingBubble(shot);
        shot.remove();
    } else if (shot.onCollisionTop() && top && next.y >= *top - BUBBLE_LENGTH) {
        onCollisionBoardTop(shot, next);
    }
}

// The Magic Bubble has no colour to take from the ceiling, and only pops there.
void ShootingBubbles::onCollisionBoardTop(Piece& shot, Vec2 next) {
    const bool lands = shot.getItemType() != ItemType::TONGSE;
    shot.land(scene, lands ? scene.board->getTopPutPosition(next) : std::nullopt);
}

}  // namespace hexwick
