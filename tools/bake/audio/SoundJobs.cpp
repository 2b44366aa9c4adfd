/*
 * Turns each .sound recipe under the audio folder into a Job that yields a WAV and an Ogg of the
 * same mix. The recipe is parsed while the job is being built, and mixed down only when its make
 * function runs.
 */
#include "bake/audio/SoundJobs.h"

#include "bake/audio/Mixdown.h"
#include "bake/audio/SoundFile.h"

namespace hexwick::bake::audio {
namespace {

Job soundJob(const Path& file) {
    const std::string text = readFile(file);
    const std::string output = "audio/" + file.stem().string();
    // The key is built from the recipe's text, the sound font and a label, so a change to one of
    // them changes what goes into it.
    return {.source = file.string(),
            .key = keyOf({"sound 2", HEXWICK_SOUND_FONT, text}),
            .outputs = {output + ".wav", output + ".ogg"},
            .make = [recipe = parseRecipe(file.string(), text)](const auto&) {
                const Sound sound = mixDown(recipe);
                // Same order as the outputs above: WAV first, then Ogg.
                return Products{encodeWav(sound), encodeOgg(sound)};
            }};
}

}  // namespace

Jobs soundJobs(const Path& assets) {
    Jobs jobs;
    for (const Path& file : listFiles(assets / "audio", ".sound")) jobs.push_back(soundJob(file));
    return jobs;
}

}  // namespace hexwick::bake::audio
