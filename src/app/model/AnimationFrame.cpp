/*
 * Makes frame actions from numbered atlas pictures and plays them on sprites added for the
 * purpose. A single animation waits out its delay, then either repeats without end or plays once
 * and finishes with the removal and the callback.
 */
#include "app/model/AnimationFrame.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/MissingAssets.h"

namespace hexwick::AnimationFrame {
namespace {

std::string nameOf(std::string_view frameName, int number) {
    return std::string(frameName) + "_" + std::to_string(number) + ".png";
}

}  // namespace

std::vector<int> upTo(int last) {
    // `last` must not be negative, as it becomes an unsigned size. 3 gives 1, 2, 3 and 0 gives an
    // empty list.
    std::vector<int> numbers(static_cast<std::size_t>(last));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

Action createAnimation(std::string_view firstFrameName, std::string_view frameName,
                       const std::vector<int>& frameTable, double duration) {
    std::vector<SpriteFrame> frames;
    for (const int number : frameTable) {
        const std::string name = number == 0 ? std::string(firstFrameName) : nameOf(frameName, number);
        if (name.empty()) continue;
        if (auto frame = engine().frames().find(name)) {
            frames.push_back(std::move(*frame));
        } else {
            // The animation goes on without the missing frame and is shorter by one `duration`.
            engine().missingAssets().report(name);
        }
    }
    return animate(duration, std::move(frames));
}

Sprite& createSingleAnimation(Node& parent, const SingleAnimationParams& params) {
    // The sprite starts with picture 1, whatever `frameTable` begins with, and shows it during the
    // delay.
    auto& sprite = parent.add<Sprite>(
        {.at = params.position, .z = params.zorder, .anchor = params.alignType, .scale = params.scale},
        nameOf(params.frameName, 1));
    const Action animation = createAnimation({}, params.frameName, params.frameTable, params.duration);
    const auto finish = [&sprite, isRemove = params.isRemove, onComplete = params.onComplete] {
        // The sprite is removed before the callback runs, so `onComplete` must not count on it.
        if (isRemove) sprite.remove();
        if (onComplete) onComplete();
    };
    // A repeating animation never gets to `finish`, so `isRemove` and `onComplete` have no effect
    // on it.
    sprite.run(sequence(wait(params.delay),
                        params.isRepeat ? repeatForever(animation) : sequence(animation, call(finish))));
    return sprite;
}

}  // namespace hexwick::AnimationFrame
