// The game that tests play: a HeadlessGame that fails its test if a picture, glyph or sound was missing.
//
//     TestGame game({.platform = Platform::WP8, .language = "cn"});
//     auto& button = game.getScene().add<ButtonClose>({.at = {240, 400}}, ...);
//     game.tap(button);
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "sim/travel/Visitor.h"

namespace hexwick {

using sim::getActionButton;
using sim::getCloseButton;

class TestGame : public sim::Visitor {
public:
    using Visitor::Visitor;
    ~TestGame();

    /// How often the effect has been played.
    int countPlayed(AudioSoundName sound);

    /// What a game started now would load: nothing before the first save.
    std::optional<GameData> readSavedGame();
};

}  // namespace hexwick
