// The pause menu: resume in the middle, quit and retry on its left, sound and music on its right. It has
// no movement. Its dim is its own, so that the launcher's intro can't take it away.
#pragma once

#include "app/views/popUp/PopUp.h"

namespace hexwick {

class PausePopUp final : public PopUp {
public:
    /// `onQuit` is told whether the player asks to play again.
    explicit PausePopUp(const std::function<void(bool isRetry)>& onQuit);
};

}  // namespace hexwick
