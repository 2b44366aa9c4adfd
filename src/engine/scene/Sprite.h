// A node that shows a picture, at the picture's size. Names are as the FrameCache takes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace hexwick {

class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name) { setFrame(name); }
    explicit Sprite(const SpriteFrame& frame) { setFrame(frame); }

    void setFrame(std::string_view name);
    void setFrame(const SpriteFrame& value);
    const SpriteFrame& getFrame() const { return frame; }

    /// Whether this is the picture on show.
    bool shows(std::string_view name) const;

    void setFlippedX(bool value) { flippedX = value; }
    void setBlend(Blend value) { blend = value; }

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;

private:
    SpriteFrame frame;
    Blend blend = Blend::Normal;
    bool flippedX = false;
};

/// For a Sprite: shows each frame in turn, and stays on the last.
Action animate(double secondsPerFrame, std::vector<SpriteFrame> frames);

}  // namespace hexwick
