/*
 * Flips a boolean on each click, shows it in the pictures and, for a named setting, writes it to
 * the player's data and saves. The starting state comes from that same data, or is true when there
 * is no name.
 */
#include "app/views/button/ButtonChange.h"

#include "app/data/PlayerData.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonImage.h"

namespace hexwick {
namespace {

constexpr int MAIN_ZORDER = 100;
constexpr int ATTACH_ZORDER = 200;

void switchMusic(bool isOn, std::optional<AudioMusicName> track) {
    playerData().setMusic(isOn);
    if (!isOn) stopMusic();
    // Switching on without a track stores the setting but starts nothing here.
    if (isOn && track) playMusic(*track);
}

}  // namespace

// `getState()` reads `params.name`, so `params` has to stay declared before `state`. The base is
// built before either, which is why it can still take `firstClick` from `given`.
template <class Base>
ButtonChange<Base>::ButtonChange(ButtonChangeParams given)
    : Base([this] { changeOnClick(); }, given.firstClick), params(std::move(given)), state(getState()) {
    addPiece(*this, params.bgImage, {.scale = params.scale});
    mainImage = this->template add<Sprite>({.at = params.offset, .z = MAIN_ZORDER, .scale = params.scale});
    attachImage =
        addPiece(*this, params.attachImage, {.at = params.offset, .z = ATTACH_ZORDER, .scale = params.scale});
    setImage();
}

template <class Base>
void ButtonChange<Base>::setImage() {
    // With no change image the main one stays in both states, and the attached picture alone tells
    // them apart.
    mainImage->setFrame(state || params.changeImage.empty() ? params.mainImage : params.changeImage);
    if (attachImage) attachImage->setVisible(!state);
}

template <class Base>
bool ButtonChange<Base>::getState() const {
    if (!params.name) return true;
    return params.name == SettingName::Sound ? playerData().getSound() : playerData().getMusic();
}

template <class Base>
void ButtonChange<Base>::saveState() const {
    if (params.name == SettingName::Sound) playerData().setSound(state);
    if (params.name == SettingName::Music) switchMusic(state, params.bgmMusic);
    playerData().save();
}

template <class Base>
void ButtonChange<Base>::changeOnClick() {
    state = !state;
    setImage();
    if (params.name) saveState();
    if (params.onClick) params.onClick();
}

// The member bodies are visible only in this file, so a further base needs its own line here, or
// it won't link.
template class ButtonChange<ButtonBaseGuoDong>;
template class ButtonChange<ButtonBaseSmall>;

}  // namespace hexwick
