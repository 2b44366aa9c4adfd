// The states of the game in which it is measured.
#pragma once

namespace hexwick {
class PlayLevelScene;
}

namespace hexwick::sim {
class HeadlessGame;
}

namespace hexwick::bench {

/// Seconds after which a new scene has faded in, and the pictures of the one before have been freed.
inline constexpr double SETTLING_TIME = 1.5;

/// Gives the player every level with its stars, so that the maps carry all they can.
void becomeVeteran();

/// A level whose board fills the screen, past its opening, with all six bumpers standing.
PlayLevelScene& enterFullLevel(sim::HeadlessGame& game);

/// The same in fever time, once the backdrop is full of lights, fish and waves.
PlayLevelScene& enterFever(sim::HeadlessGame& game);

}  // namespace hexwick::bench
