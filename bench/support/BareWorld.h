// The baseline of a step: Box2D alone, with a twin of every body in the game's world.
#pragma once

#include <map>

#include <box2d/box2d.h>

namespace hexwick::bench {

class BareWorld {
public:
    explicit BareWorld(const b2World& original);

    /// Makes and ends twins, and sets each on its original's course, which the game's rules may have changed.
    void follow();

    void step();

private:
    b2Body* makeTwin(const b2Body& body);

    const b2World& original;
    b2World world;
    std::map<const b2Body*, b2Body*> twins;
};

}  // namespace hexwick::bench
