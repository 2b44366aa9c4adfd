// The three small cards of a rush: its goal, the quit confirmation, and the offer of more time.
#pragma once

#include "app/views/popUp/SaveMePopUp.h"

namespace hexwick {

/// Shown for a moment before play. The scene closes it.
class EndlessTargetPopUp final : public BaseShuNormalPopUp {
public:
    EndlessTargetPopUp(CardHost& scene, EndlessMode mode);
};

/// Leads back to the menu and, for a retry, on to the same rush's start card. Nothing is recorded.
class EndlessQuitPopUp final : public BaseShuNormalPopUp {
public:
    EndlessQuitPopUp(CardHost& scene, EndlessMode mode, bool isRetry);
};

class EndlessSaveMePopUp final : public SaveMePopUp {
public:
    EndlessSaveMePopUp(CardHost& scene, EndlessMode mode, Callback onContinue);
};

}  // namespace hexwick
