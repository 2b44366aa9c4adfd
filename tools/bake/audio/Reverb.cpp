#include "bake/audio/Reverb.h"

#include <numeric>

namespace hexwick::bake::audio {
namespace {

/// In samples; primes, so that no two echoes keep step.
constexpr std::array<std::size_t, 8> WALL_DELAYS{601, 773, 937, 1109, 1301, 1523, 1753, 1997};
constexpr std::array<std::size_t, 3> DIFFUSER_DELAYS{113, 241, 379};
constexpr std::size_t CHANNEL_SPREAD = 36;
constexpr double DIFFUSION = 0.6;
constexpr double BRIGHTNESS = 0.65;
constexpr double RUMBLE_HERTZ = 200;
constexpr double ECHO_GAIN = 0.35;

/// Smears each click into a burst, without colouring it.
void diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& held = line[i % delay];
        const double fed = signal[i] + DIFFUSION * held;
        signal[i] = static_cast<float>(held - DIFFUSION * fed);
        held = static_cast<float>(fed);
    }
}

/// A path across the room, which loses a little, and more of the treble, on each trip.
class Wall {
public:
    Wall(std::size_t delay, double roomSeconds)
        : line(delay), loss(fromDecibels(-60 * toSeconds(delay) / roomSeconds)) {}

    double listen() { return heard += BRIGHTNESS * (line[place] * loss - heard); }

    void send(double input) {
        line[place] = input;
        if (++place == line.size()) place = 0;
    }

private:
    std::vector<double> line;
    double loss;
    double heard = 0;
    std::size_t place = 0;
};

/// Every wall feeds every other, through a reflection that neither adds nor loses energy.
Signal echoesOf(Signal signal, double seconds, std::size_t spread) {
    for (std::size_t delay : DIFFUSER_DELAYS) diffuse(signal, delay + spread);
    std::vector<Wall> walls;
    walls.reserve(WALL_DELAYS.size());
    for (std::size_t delay : WALL_DELAYS) walls.emplace_back(delay + spread, seconds);
    Filter rumble(RUMBLE_HERTZ);
    std::array<double, WALL_DELAYS.size()> heard{};
    for (float& sample : signal) {
        for (std::size_t i = 0; i < walls.size(); ++i) heard[i] = walls[i].listen();
        const double sum = std::accumulate(heard.begin(), heard.end(), 0.0);
        const double input = rumble.step(sample).high - sum * 2 / WALL_DELAYS.size();
        for (std::size_t i = 0; i < walls.size(); ++i) walls[i].send(heard[i] + input);
        sample = static_cast<float>(sum * ECHO_GAIN);
    }
    return signal;
}

}  // namespace

void reverberate(Sound& sound, const Room& room) {
    std::size_t spread = 0;
    for (Signal& channel : sound) {
        channel.resize(channel.size() + toSamples(room.seconds));
        mixInto(channel, echoesOf(channel, room.seconds, spread), 0, fromDecibels(room.gain));
        spread += CHANNEL_SPREAD;
    }
}

}  // namespace hexwick::bake::audio
