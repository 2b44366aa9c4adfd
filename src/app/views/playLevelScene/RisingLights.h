// The sparks and shafts of light that race up the fever backdrop, which owns them. A new one keeps clear
// of those that are still coming into view.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace hexwick {

class RisingLights final : public Node {
public:
    bool hasRoom();

    /// Does nothing when it finds no gap.
    void addItem();

private:
    struct Kind;

    struct Block {
        Handle<Node> item;
        Size size;
    };

    bool isFree(int x, double width) const;
    void launch(const Kind& kind, int x);

    std::vector<Block> bgBlockTable;
};

}  // namespace hexwick
