/*
 * Shows one frame at its own size; setFrame keeps the two in step, and animate changes frames over
 * time through it.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"

namespace hexwick {

void Sprite::setFrame(std::string_view name) {
    setFrame(engine().frames().get(name));
}

void Sprite::setFrame(const SpriteFrame& value) {
    frame = value;
    setSize(frame.getSize());
}

bool Sprite::shows(std::string_view name) const {
    const std::optional<SpriteFrame> named = engine().frames().find(name);
    // Frames of one atlas share a texture, so the region has to match too.
    return named && named->texture == frame.texture && named->region == frame.region;
}

void Sprite::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    // Applied before toWorld, it maps x to width - x: in a width of 40, 10 becomes 30, and the
    // picture stays in its place.
    const Transform mirror{.a = -1, .tx = getSize().width};
    list.draw(flippedX ? toWorld * mirror : toWorld, {{}, getSize()}, frame, tint, blend);
}

Action animate(double secondsPerFrame, std::vector<SpriteFrame> frames) {
    // Without frames the clamp below would have its upper bound under its lower one.
    if (frames.empty()) return wait(0);
    const auto count = static_cast<double>(frames.size());
    // Shared, since a loop copies its action for every round.
    auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return tween(count * secondsPerFrame, [shared, count, shown = -1](Node& node, double progress) mutable {
        // Of 4 frames, progress 0.5 gives index 2, and 1 is clamped to 3. The small addition keeps
        // a rounding error just under a whole number from showing a frame late.
        const int due = static_cast<int>(std::clamp(progress * count + 1e-6, 0.0, count - 1));
        // Starting at -1 makes the first call set a frame; later ones act only on a change. A node
        // that isn't a Sprite throws std::bad_cast.
        if (std::exchange(shown, due) != due) dynamic_cast<Sprite&>(node).setFrame((*shared)[due]);
    });
}

}  // namespace hexwick
