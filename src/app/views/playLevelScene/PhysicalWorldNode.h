// The drop field: every bubble that leaves the board falls through it, off the octopus bumpers and into a
// bucket. Its frame step also runs the scene's end check. A child of the play scene, at its origin.
#pragma once

#include <vector>

#include "app/play/PlayScene.h"
#include "app/views/playLevelScene/ZhangYuTable.h"

namespace hexwick {

class Buckets;
class HudScene;
class PhysicsBody;
class PhysicsWorld;

class PhysicalWorldNode final : public Node, public DropField {
public:
    PhysicalWorldNode(PhysicsWorld& world, HudScene& scene);

    void addBubbleToPhysicalWorld(std::unique_ptr<Piece> bubble, Vec2 at, DropDirection direction) override;
    /// Throws a bubble up from a screen point, at two thirds of `maxSpeed` or more.
    void throwUp(std::unique_ptr<Piece> bubble, Vec2 from, int maxSpeed);
    /// Takes a bubble over with a given velocity and a random spin.
    void launch(std::unique_ptr<Piece> bubble, Vec2 from, Vec2 velocity);

    /// True when no bubble is falling. Those that have been stuck for too long are cleared first.
    bool checkBubbleInWorld();
    std::size_t countFalling() const { return bubbleTable.size(); }
    std::vector<const Piece*> listFalling() const;

    void initialZhangYu();
    /// With six standing, one of them is raised instead.
    void addZhangYu(ZhangYuType type, bool isDun);
    void removeZhangYu(int count) { zhangYuTable.removeZhangYu(count); }
    const ZhangYuTable& getZhangYuTable() const { return zhangYuTable; }

private:
    /// A falling bubble, and its chain: the bumper hits that follow each other closely.
    struct Falling {
        Handle<Piece> bubble;
        Handle<PhysicsBody> body;
        double comboTime = 0;
        int hitCount = 0;
        int currentScore = 0;
        double age = 0;  ///< In the field. A copy carries on the age of the bubble that it copies.

        void updateComboTime(double dt);
    };

    void onFrameUpdate(double dt) override;
    void checkBubbleCollision(Falling& falling);
    void onBubbleCollision(Falling& falling, int slot);
    void throwCopy(const Falling& falling, ZhangYu& blue);

    PhysicsWorld& world;
    HudScene& scene;
    Buckets& buckets;
    std::vector<Falling> bubbleTable;  ///< Oldest first.
    ZhangYuTable zhangYuTable;
    double noBubbleTimeCount = 0;
};

}  // namespace hexwick
