// An octopus bumper. It only looks and sounds; the drop field does the bouncing. A child of that field.
#pragma once

#include "app/views/playLevelScene/ZhangYuType.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

class ZhangYu final : public Node {
public:
    /// Unseen until `startAnimation`.
    explicit ZhangYu(ZhangYuType type);

    ZhangYuType getType() const { return type; }
    void resetType(ZhangYuType value);

    /// For a blue one: counts a hit, and answers whether it still has a copy to throw.
    bool takeCopy();

    /// The shield, which keeps it through any miss.
    void addDun();
    bool hasDun() const { return attachDun; }
    void addXingYun();

    /// `scene` shows the puff that it appears in.
    void startAnimation(Node& scene);
    void onCollision(bool isVertical);
    void removeAnimation();

private:
    void addMark(const char* frame, Vec2 offset);

    Sprite& zhangYu;
    ZhangYuType type;
    int hitCount = 0;
    bool attachDun = false;
};

}  // namespace hexwick
