/*
 * Adds short effects to a card as child nodes: a particle burst, and a record badge that sets one
 * off when its stamp lands.
 */
#include "app/views/popUp/Celebration.h"

#include <string>

#include "app/model/Motions.h"
#include "app/string/LangEx.h"
#include "app/utils/AudioEx.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace hexwick {

void startParticles(Node& card, std::string_view name, Vec2 at) {
    card.add<ParticleSystem>({.at = at, .z = 50}, "particles/" + std::string(name) + ".plist");
}

void setBestScoreImage(Node& card, Vec2 at) {
    // The badge begins invisible at ten times its size. Sound and particles wait for stampIn to
    // end, and `at` is copied because the callback runs after this function has returned.
    card.add<Sprite>({.at = at, .z = 200, .scale = 10, .opacity = 0}, getWordFrame("#new_record"))
        .run(sequence(stampIn(), call([&card, at] {
                          playSound(AudioSoundName::popUpNewRecord);
                          startParticles(card, "star_2_red", at);
                      })));
}

}  // namespace hexwick
