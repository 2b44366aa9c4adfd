// The settings fan of the title and the map: a button that fans out four small ones, up and to the right,
// and folds them in again. Owned by the scene.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace hexwick {

class SceneHost;

enum class FanIcon { Music, Sound, Mail, Rate, Back };

class ButtonBoard final : public Node {
public:
    ButtonBoard(SceneHost& scene, const std::vector<FanIcon>& typeTable);

private:
    struct Leaf {
        Node& button;
        ActionHandle move{};
    };

    Node& addButton(SceneHost& scene, FanIcon icon);
    void useButtonBoard();

    std::vector<Leaf> buttonTable;
    bool state = false;  ///< Fanned out, or on its way there.
};

}  // namespace hexwick
