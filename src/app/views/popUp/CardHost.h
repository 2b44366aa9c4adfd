// What a card may ask of the scene that shows it. What follows from a card's own outcome, it is given as a
// callback when it is opened.
#pragma once

#include "app/views/button/SceneHost.h"

namespace hexwick {

class CardHost : public SceneHost {
protected:
    ~CardHost() = default;
};

}  // namespace hexwick
