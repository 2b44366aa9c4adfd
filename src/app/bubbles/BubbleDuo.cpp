/*
 * Takes the falling hub off the board and, after 1.5 seconds, flies it to the goal icon, with the
 * sound on arrival; the base class's drop is not called.
 */
#include "app/bubbles/BubbleDuo.h"

#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int COLLECTED_ZORDER = 2000;

}  // namespace

void BubbleDuo::onDrop(PlayScene& scene, DropDirection /*direction*/) {
    liftOntoScene(*this, scene, COLLECTED_ZORDER);
    run(sequence(wait(1.5), moveTo(0.5, getGoalIconPosition()),
                 call([] { playSound(AudioSoundName::targetCollect); }), wait(1), fadeOut(0.2),
                 removeSelf()));
}

}  // namespace hexwick
