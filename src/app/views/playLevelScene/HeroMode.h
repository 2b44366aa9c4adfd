// The backdrop of fever time: a bright sea that slides up, full of light, waves and jumping fish. When
// fever time ends it lets them finish, fades and removes itself. A child of the play scene, at its origin.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class RisingLights;

class HeroMode final : public Node {
public:
    HeroMode();

    /// Slides up with one great splash.
    void startAnimation();
    // These keep the waves, the fish and the lights coming, unless fever time has ended.
    void startWave();
    void startFishItem() { fishSpawner.isOn = !endFlag; }
    void startBgItem() { bgItemSpawner.isOn = !endFlag; }
    void endHeroMode();

private:
    /// Counts the frames from one spawn to the next.
    struct Spawner {
        int minGap;
        int maxGap;
        bool isOn = false;
        int countdown = 0;

        bool isDue(bool hasRoom = true);
    };

    struct Range {
        int low;
        int high;
    };

    void onFrameUpdate(double dt) override;
    void addFish(Range sideways, Range upward);
    void addWavePair(int speed);
    void hopSmallWave(bool isMirrored);

    RisingLights& bgItems;
    Node& bigWaves;
    Node& smallWaves;
    Node& fish;
    Spawner bgItemSpawner{2, 5};
    Spawner fishSpawner{2, 5};
    Spawner waveSpawner{200, 300};
    bool endFlag = false;
};

}  // namespace hexwick
