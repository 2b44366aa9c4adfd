// Decides which effects are heard when more are asked for than make sense. Fifty bubbles may pop in one
// frame: one pop stands for them, a few overlap at most, and a looped effect never loses its voice.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace hexwick {

class Voices {
public:
    static constexpr int COUNT = 48;
    static constexpr int MAX_PER_SOUND = 4;

    struct Request {
        SoundHandle handle{};
        std::string name;
        bool loop = false;
        double time = 0;  ///< In seconds.
    };

    struct Grant {
        int voice = 0;
        std::optional<int> toFade;  ///< An older playing of the same effect, which should make way.
    };

    /// `isSounding` tells whether a voice is still busy with what it was last granted.
    explicit Voices(std::function<bool(int voice)> isSounding) : isSounding(std::move(isSounding)) {}

    /// Nothing when the effect is better left out.
    std::optional<Grant> claim(const Request& request);

    /// The voice that was last granted to `handle`, unless it has gone to another since.
    std::optional<int> find(SoundHandle handle) const;

private:
    struct Voice {
        Request playing;
        bool fading = false;
    };

    std::optional<int> findFree() const;

    /// The voices that sound an effect which is neither looped nor fading, oldest first.
    std::vector<int> getOneShots() const;

    std::function<bool(int voice)> isSounding;
    std::array<Voice, COUNT> voices;
};

}  // namespace hexwick
