// A button with two states, on either base. Given a name, it is the switch of the saved sound or music
// setting.
#pragma once

#include <optional>
#include <string>

#include "app/data/AudioNames.h"
#include "app/views/button/ButtonBase.h"

namespace hexwick {

class Sprite;

enum class SettingName { Sound, Music };

struct ButtonChangeParams {
    Callback onClick{};  ///< Runs after the state has flipped.
    std::optional<SettingName> name{};
    std::optional<AudioMusicName> bgmMusic{};  ///< The scene's track, which the music switch starts.
    std::string bgImage{};
    std::string mainImage{};    ///< While the state is true.
    std::string changeImage{};  ///< While it is false; the main image unless given.
    std::string attachImage{};  ///< Laid over it while it is false.
    Vec2 offset{};              ///< Of all but the background.
    double scale = 1;
    bool firstClick = false;
};

template <class Base>
class ButtonChange : public Base {
public:
    explicit ButtonChange(ButtonChangeParams params);

    /// Only sets the state: `setImage` shows it.
    void setValue(bool value) { state = value; }
    void setImage();

private:
    bool getState() const;
    void saveState() const;
    void changeOnClick();

    ButtonChangeParams params;
    bool state;
    Handle<Sprite> mainImage;
    Handle<Sprite> attachImage;
};

using ButtonChangeGuoDong = ButtonChange<ButtonBaseGuoDong>;
using ButtonChangeSmall = ButtonChange<ButtonBaseSmall>;

extern template class ButtonChange<ButtonBaseGuoDong>;
extern template class ButtonChange<ButtonBaseSmall>;

}  // namespace hexwick
