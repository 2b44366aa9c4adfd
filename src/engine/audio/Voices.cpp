/*
 * Grants voices to requests or refuses them. A claim lists the one-shots still sounding, oldest
 * first, and that order settles both which voice is taken over and which copy fades.
 */
#include "engine/audio/Voices.h"

#include <algorithm>

namespace hexwick {
namespace {

/// Copies that start closer together than this are heard as one, only louder.
constexpr double MIN_REPEAT_SECONDS = 0.03;

}  // namespace

std::optional<Voices::Grant> Voices::claim(const Request& request) {
    const std::vector<int> oneShots = getOneShots();
    std::vector<int> alike = oneShots;
    std::erase_if(alike,
                  [&](int voice) { return request.loop || voices[voice].playing.name != request.name; });
    // The list is oldest first, so the back is the newest copy. Loops skip this, as `alike` is
    // empty for them.
    if (!alike.empty() && request.time - voices[alike.back()].playing.time < MIN_REPEAT_SECONDS)
        return std::nullopt;

    const std::optional<int> free = findFree();
    if (!free && oneShots.empty()) return std::nullopt;
    Grant grant{.voice = free ? *free : oneShots.front()};
    // A fifth copy fades the oldest, unless that one's voice is being taken over anyway. The mark
    // takes it out of later counts.
    if (std::ssize(alike) >= MAX_PER_SOUND && alike.front() != grant.voice) {
        grant.toFade = alike.front();
        voices[alike.front()].fading = true;
    }
    // Also clears a fading mark left by the voice's last effect.
    voices[grant.voice] = {request};
    return grant;
}

std::optional<int> Voices::find(SoundHandle handle) const {
    for (int voice = 0; voice < COUNT; ++voice) {
        if (voices[voice].playing.handle == handle) return voice;
    }
    return std::nullopt;
}

std::optional<int> Voices::findFree() const {
    for (int voice = 0; voice < COUNT; ++voice) {
        if (!isSounding(voice)) return voice;
    }
    return std::nullopt;
}

std::vector<int> Voices::getOneShots() const {
    std::vector<int> oneShots;
    for (int voice = 0; voice < COUNT; ++voice) {
        if (!voices[voice].playing.loop && !voices[voice].fading && isSounding(voice))
            oneShots.push_back(voice);
    }
    std::ranges::sort(oneShots, {}, [this](int voice) { return voices[voice].playing.time; });
    return oneShots;
}

}  // namespace hexwick
