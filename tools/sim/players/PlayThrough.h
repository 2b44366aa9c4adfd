// Plays a level or a rush as a person would: it watches the screen until the board has come to rest, asks a
// Player for a shot, and makes it with touches. It follows tutorials, and puts away the cards that interrupt
// a play, which declines the offers among them.
//
//     PlayThrough play(game, scene, Skill::Careful, seed);
//     const PopUp* card = play.playToResult(600);
#pragma once

#include <functional>
#include <memory>

#include "sim/players/Player.h"
#include "sim/players/Sight.h"

namespace hexwick {
class BasePlayScene;
class BaseTeachNode;
class Driver;
class PopUp;
}  // namespace hexwick

namespace hexwick::sim {

class PlayThrough {
public:
    /// `scene` must be the running one for as long as this plays.
    PlayThrough(Driver& driver, BasePlayScene& scene, Skill skill, std::uint64_t seed = 1);

    /// Plays until `isDone`, which is asked between any two moves; false when `maxSeconds` pass first.
    [[nodiscard]] bool playUntil(const std::function<bool()>& isDone, double maxSeconds);

    /// Plays until the result card has come to rest, and answers it; null when `maxSeconds` pass first.
    PopUp* playToResult(double maxSeconds);

    /// From now on it only watches, and puts cards away.
    void stopShooting() { hasStopped = true; }

    /// The card at rest that a player would stop at, if there is one.
    PopUp* findResultCard() const;

    /// What the launcher has shown last with the goal still open, fever time aside.
    int getShotsLeft() const { return shotsLeft; }

private:
    void act();
    void putAway(const PopUp& card);
    void watch();
    bool isWorthAiming() const;
    void follow(const BaseTeachNode& tutorial);
    void shoot();

    Driver& driver;
    BasePlayScene& scene;
    std::unique_ptr<Player> player;

    Pose pose;
    Pose pace;
    int calmSteps = 0;    ///< For which nothing has flown, popped or changed its pace.
    int waitedSteps = 0;  ///< Since the last shot has ended.
    int shotsLeft = 0;
    bool hasStopped = false;
};

}  // namespace hexwick::sim
