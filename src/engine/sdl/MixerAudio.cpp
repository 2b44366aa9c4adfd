#include "engine/sdl/MixerAudio.h"

#include <optional>
#include <string>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/sdl/QuietAlsa.h"

namespace hexwick {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int ALL_VOICES = -1;
constexpr int FOREVER = -1;
constexpr int FADE_MILLISECONDS = 60;

/// Everything is mixed this many times too quietly, so that the sum reaches the limiter unclipped.
constexpr int HEADROOM = 32;
constexpr int VOLUME = MIX_MAX_VOLUME / HEADROOM;

/// Nothing once the sound plays, else why it cannot. A null driver is the best that the machine has.
std::optional<std::string> openDriver(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fmt::format("the sound could not start ({})", SDL_GetError());
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0)
        return std::nullopt;
    // A driver that lists no device has found no card, whatever it says of the one that it tried.
    std::string reason = SDL_GetNumAudioDevices(0) == 0
                             ? "no sound card was found"
                             : fmt::format("the sound card could not be opened ({})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
}

/// The sound card that the machine names, with none of the noise of looking for it.
std::optional<std::string> openCard() {
    const QuietAlsa quiet;
    return openDriver(nullptr);
}

bool openCardOrNothing() {
    const std::optional<std::string> failure = openCard();
    if (!failure) return true;
    logLine(*failure + ", so the game is silent");
    return !openDriver("dummy");
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void logUnplayable(const SoundFile& file) {
    logLine(fmt::format("{}: cannot be played: {}", file.path, Mix_GetError()));
}

}  // namespace

MixerAudio::MixerAudio()
    : open(openCardOrNothing()),
      limiter(SAMPLE_RATE, HEADROOM),
      voices([](int voice) { return Mix_Playing(voice) != 0; }) {
    if (!open) return;
    Mix_AllocateChannels(Voices::COUNT);
    Mix_Volume(ALL_VOICES, VOLUME);
    Mix_VolumeMusic(VOLUME);
    Mix_SetPostMix(limit, &limiter);
}

MixerAudio::~MixerAudio() {
    if (!open) return;
    Mix_SetPostMix(nullptr, nullptr);
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::load(const SoundFile& file) {
    const auto [entry, isNew] = sounds.try_emplace(file.path);
    if (isNew && open) {
        entry->second.reset(Mix_LoadWAV(file.path.c_str()));
        if (!entry->second) logUnplayable(file);
    }
    return entry->second.get();
}

void MixerAudio::step() {
    if (toPreload.empty()) return;
    load(toPreload.front());
    toPreload.pop();
}

void MixerAudio::playSound(SoundHandle handle, const SoundFile& file, bool loop) {
    Mix_Chunk* sound = load(file);
    if (!sound) return;
    const auto grant = voices.claim({handle, file.path, loop, static_cast<double>(SDL_GetTicks64()) / 1000});
    if (!grant) return;
    if (grant->toFade) Mix_FadeOutChannel(*grant->toFade, FADE_MILLISECONDS);
    Mix_HaltChannel(grant->voice);
    // A fade that outlived its sound has left the voice turned down.
    Mix_Volume(grant->voice, VOLUME);
    Mix_PlayChannel(grant->voice, sound, loop ? FOREVER : 0);
}

void MixerAudio::stopSound(SoundHandle handle) {
    if (const auto voice = voices.find(handle)) Mix_HaltChannel(*voice);
}

void MixerAudio::stopAllSounds() {
    Mix_HaltChannel(ALL_VOICES);
}

void MixerAudio::setAllSoundsPaused(bool paused) {
    paused ? Mix_Pause(ALL_VOICES) : Mix_Resume(ALL_VOICES);
}

void MixerAudio::playMusic(const SoundFile& file, bool loop) {
    if (!open) return;
    music.reset(Mix_LoadMUS(file.path.c_str()));
    if (!music || Mix_PlayMusic(music.get(), loop ? FOREVER : 1) != 0) logUnplayable(file);
}

void MixerAudio::stopMusic() {
    music.reset();
}

void MixerAudio::setMusicPaused(bool paused) {
    if (music) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace hexwick
