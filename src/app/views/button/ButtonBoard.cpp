/*
 * Builds a main button and a fan of hidden leaves round it, and runs the motion that spreads or
 * folds them. Leaves are made in the order of the caller's list, and that order fixes both the
 * angle and the delay of each. A tap flips `state` and gives every leaf a new action in place of
 * its last one. The rate leaf keeps a reference to the scene, so the scene must outlive the board.
 */
#include "app/views/button/ButtonBoard.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/views/button/ButtonChange.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/button/SceneHost.h"

namespace hexwick {
namespace {

constexpr double RADIUS = 120;
// Leaves swing out this far before they settle at RADIUS or fold in.
constexpr double MAX_RADIUS = RADIUS + 25;
constexpr double START_ANGLE = 3;
constexpr double ANGLE = 28;
constexpr double MOVE_TIME_1 = 0.5;
constexpr double MOVE_TIME_2 = 0.2;
constexpr double DELAY_TIME_1 = 0.05;
constexpr double INTERVAL_TIME = 0.1;

std::string getPicture(const std::string& word) {
    return "#scene_main_button_" + word + ".png";
}

Node& addSwitch(Node& fan, SettingName name, const std::string& word) {
    return fan.add<ButtonChangeGuoDong>({}, ButtonChangeParams{.name = name,
                                                               .bgmMusic = AudioMusicName::bgmMenu,
                                                               .mainImage = getPicture(word + "_on"),
                                                               .changeImage = getPicture(word + "_off")});
}

Node& addJelly(Node& fan, const std::string& word, Callback onClick) {
    return fan.add<ButtonNormalGuoDong>(
        {}, ButtonNormalParams{.onClick = std::move(onClick), .bgImage = getPicture(word)});
}

/// The card offers a reward, which is paid only once.
void rate(SceneHost& scene) {
    if (playerData().getRate()) return app().rateUs();
    scene.rateMePopUpStart();
}

/// `index` counts from 0, the button that goes straight up.
Action moveAniamtion(int index, bool isOpen) {
    // The angle runs clockwise from straight up, as sine gives x and cosine y. Index 1 lies at 3 +
    // 28 = 31 degrees and rests near (62, 103); index 3, at 87 degrees, is almost level.
    const double angle = toRadians(START_ANGLE + ANGLE * index);
    const Vec2 heading{std::sin(angle), std::cos(angle)};
    // The targets are places, not distances, so a swing can begin wherever the last one was
    // stopped.
    const auto swing = [&](double outTime, double backTime, double radius) {
        return sequence(sineOut(moveTo(outTime, heading * MAX_RADIUS)), wait(DELAY_TIME_1),
                        sineIn(moveTo(backTime, heading * radius)));
    };
    // Opening takes 0.5 s out and 0.2 s back, and folding swaps the two. The leaf is shown before
    // the first move and hidden after the last, or part of the motion would go unseen.
    return isOpen ? sequence(show(), swing(MOVE_TIME_1, MOVE_TIME_2, RADIUS))
                  : sequence(swing(MOVE_TIME_2, MOVE_TIME_1, 0), hide());
}

}  // namespace

ButtonBoard::ButtonBoard(SceneHost& scene, const std::vector<FanIcon>& typeTable) {
    add<ButtonNormalSmall>({.z = 100}, ButtonNormalParams{.onClick = [this] { useButtonBoard(); },
                                                          .bgImage = getPicture("setting")});
    for (const FanIcon icon : typeTable) {
        buttonTable.push_back({addButton(scene, icon)});
        buttonTable.back().button.setVisible(false);
    }
}

Node& ButtonBoard::addButton(SceneHost& scene, FanIcon icon) {
    switch (icon) {
        case FanIcon::Music: return addSwitch(*this, SettingName::Music, "music");
        case FanIcon::Sound: return addSwitch(*this, SettingName::Sound, "sound");
        case FanIcon::Mail: return addJelly(*this, "mail", [] { app().email(); });
        case FanIcon::Rate: return addJelly(*this, "rate", [&scene] { rate(scene); });
        case FanIcon::Back: break;
    }
    return addJelly(*this, "back", [] { app().enterMainScene(); });
}

// A button that is still on its way turns round where it is.
void ButtonBoard::useButtonBoard() {
    state = !state;
    for (int index = 0; Leaf & leaf : buttonTable) {
        // Without the stop, two actions would move the same leaf, and the hide that ends a fold
        // could blank one that is opening again.
        leaf.move.stop();
        // The fourth leaf starts 0.3 s after the tap, in both directions.
        leaf.move = leaf.button.run(sequence(wait(INTERVAL_TIME * index), moveAniamtion(index, state)));
        ++index;
    }
}

}  // namespace hexwick
