// One level on the map: a frame that tells its goal and whether it is open, its stars and its number.
// Owned by the map.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace hexwick {

using EnterLevel = std::function<void(int level)>;

class LevelButton final : public Node {
public:
    LevelButton(int level, bool enable, EnterLevel enterLevel);

    int getLevel() const { return level; }
    bool isEnabled() const { return enable; }
    void setEnable(bool value);

private:
    bool isCurrent() const;
    std::string getFrameName() const;
    void setUpStars();
    bool onTouchEnterLevel(const Touch& touch);

    int level;
    bool enable;
    EnterLevel enterLevel;
    Sprite& button;
};

}  // namespace hexwick
