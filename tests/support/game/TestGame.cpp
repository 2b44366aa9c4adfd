/*
 * Checks for missing assets as the game is destroyed, and lets tests ask about sounds and saved
 * data.
 */
#include "support/game/TestGame.h"

#include "app/utils/CommonEx.h"
#include "engine/resources/MissingAssets.h"

namespace hexwick {

TestGame::~TestGame() {
    EXPECT_THAT(getEngine().missingAssets().getNames(), testing::IsEmpty()) << "these assets are missing";
}

int TestGame::countPlayed(AudioSoundName sound) {
    return getAudio().countPlayed(getAudioFile(sound, getPlatform()));
}

std::optional<GameData> TestGame::readSavedGame() {
    // Loading works on a copy, which leaves the running game's storage untouched.
    MemoryStorage copy = getStorage();
    return SaveFile(copy).load(getPlatform());
}

}  // namespace hexwick
