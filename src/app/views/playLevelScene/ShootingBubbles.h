// The shots in flight, which are its children. Each is drawn moving and bouncing, but what it hits is
// decided by probes at fixed steps of its path. Owned by the shot control.
#pragma once

#include <memory>
#include <vector>

#include "app/play/PlayScene.h"

namespace hexwick {

class HudScene;

class ShootingBubbles final : public Node, public Shots {
public:
    explicit ShootingBubbles(HudScene& scene) : scene(scene) {}

    /// From the shoot point, in a unit direction.
    void shootBubble(std::unique_ptr<Piece> shot, Vec2 direction);

    /// One frame of every flight, the newest first.
    void onMoveUpdate(double dt);

    bool isShootingBubbles() const { return !flights.empty(); }
    void removeShootingBubble(const Piece& shot) override;
    void destroyAllShootingBubble() override;

private:
    struct Flight {
        Handle<Piece> shot;
        Vec2 direction;
        double currentMove = 0;
        int prevStep = 0;  ///< How many probes have been made.
    };

    struct Hit {
        RowCol cell;
        Vec2 probe;
    };

    Flight* find(const Piece* shot);
    void advance(Flight& flight, double dt);
    std::optional<Hit> getDetectPoint(Flight& flight) const;
    void onHit(Piece& shot, const Hit& hit, Vec2 next);
    void detectWall(Piece& shot, Vec2 next);
    void onCollisionBoardTop(Piece& shot, Vec2 next);
    std::optional<double> getTopPosition() const;

    HudScene& scene;
    std::vector<Flight> flights;  ///< Oldest first.
};

}  // namespace hexwick
