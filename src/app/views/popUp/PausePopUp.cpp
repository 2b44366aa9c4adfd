/*
 * Builds a menu of four corner buttons around one in the middle, each placed by a corner vector
 * that also pushes its icon outwards. The three action buttons go through whileResting(), so a
 * press does nothing once the menu is leaving or another pop-up lies over it. The two switches are
 * tied to a setting and take no callback. Exit and restart only report through onQuit and do not
 * close the menu themselves.
 */
#include "app/views/popUp/PausePopUp.h"

#include "app/views/button/ButtonChange.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/popUp/BasePopUp.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

// Multiplied by the corner vector: {-1, 1} puts a button at (-64.5, 64.5), and its icon a further
// (-10, 10) out. The middle button's corner is {}, so it gets neither shift.
constexpr double CORNER_DISTANCE = 64.5;
constexpr double RESUME_RADIUS = 58;
constexpr double ICON_SHIFT = 10;  // Further out towards its corner.

std::string getPlate(const std::string& name) {
    return "popup_pause_button_bg_" + name + ".png";
}

std::string getIcon(const std::string& name) {
    return "popup_pause_button_icon_" + name + ".png";
}

/// The corners of its picture lie over the four others, whose touches it must leave alone.
class ResumeButton final : public ButtonNormalSmall {
public:
    using ButtonNormalSmall::ButtonNormalSmall;

    bool onTouchEvent(const Touch& touch) override {
        // Only the start of a touch is measured, so a finger that went down inside the circle may
        // slide out of it and still be followed. A touch 45 right and 45 up of the centre is about
        // 63.6 away and is turned down, although each offset is below 58.
        if (touch.phase == TouchPhase::Began && distance(touch.point, getWorldPosition()) > RESUME_RADIUS)
            return false;
        return ButtonNormalSmall::onTouchEvent(touch);
    }
};

template <class Button = ButtonNormalSmall>
void addButton(Node& menu, const std::string& name, Vec2 corner, int z, Callback onClick) {
    menu.add<Button>({.at = corner * CORNER_DISTANCE, .z = z},
                     ButtonNormalParams{.onClick = std::move(onClick),
                                        .bgImage = getPlate(name),
                                        .mainImage = getIcon(name),
                                        .offset = corner * ICON_SHIFT});
}

void addSwitch(Node& menu, const std::string& name, Vec2 corner, SettingName setting) {
    menu.add<ButtonChangeSmall>({.at = corner * CORNER_DISTANCE},
                                ButtonChangeParams{.name = setting,
                                                   .bgmMusic = AudioMusicName::bgmPlay,
                                                   .bgImage = getPlate(name),
                                                   .mainImage = getIcon(name + "_on"),
                                                   .changeImage = getIcon(name + "_off"),
                                                   .offset = corner * ICON_SHIFT});
}

}  // namespace

PausePopUp::PausePopUp(const std::function<void(bool)>& onQuit) {
    setPosition(screenCenter() + Vec2{0, 40});
    // This has to come after setPosition(), as it reads the position. The dim takes touches so
    // that they do not reach what lies behind the menu.
    addDim(*this, getPosition(), -10).setTouchEnabled(true);
    addButton(*this, "exit", {-1, -1}, 0, whileResting([onQuit] { onQuit(false); }));
    addButton(*this, "restart", {-1, 1}, 0, whileResting([onQuit] { onQuit(true); }));
    // The higher z keeps this button above the four others, which are all at 0.
    addButton<ResumeButton>(*this, "resume", {}, 10, whileResting([this] { close(); }));
    addSwitch(*this, "sound", {1, 1}, SettingName::Sound);
    addSwitch(*this, "music", {1, -1}, SettingName::Music);
}

}  // namespace hexwick
