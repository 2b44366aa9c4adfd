// A player who knows the way: from any screen on to the next level, or back to the title. Only by touches and
// the back key.
#pragma once

#include <string_view>

#include "sim/travel/Visitor.h"

namespace hexwick::sim {

class Traveller : public Visitor {
public:
    explicit Traveller(const GameOptions& options) : Visitor(options), options(options) {}

    /// One move towards winning the current level, or the rush that is being played. Out of hearts, the
    /// player goes away for some hours. Plays for no longer than `maxSeconds` at a stretch.
    void goOn(double maxSeconds = 60);

    /// One move towards the title.
    void goBack();
    bool isAtTitle();

    /// Follows the road up to the moment at which the first shot is the player's own to choose.
    void goToPlay();

    /// Closes the game as a player would, and answers how to start it again with the same save and clock.
    GameOptions quit();

    /// Is told "story", "lesson" or "card" just before one is answered.
    std::function<void(std::string_view sight)> onSight = [](std::string_view) {};

private:
    /// Sees to what stands in front of everything else. False if there is nothing.
    bool passInterlude();
    bool hasInterlude();
    void answer(PopUp& card);
    void openChest(PopUp& card);
    void tapCurrentLevel();

    GameOptions options;
    std::uint64_t plays = 0;
};

/// Makes the saved game that of a player who has just reached `level`, and has seen all that came before it.
void skipToLevel(int level);

}  // namespace hexwick::sim
