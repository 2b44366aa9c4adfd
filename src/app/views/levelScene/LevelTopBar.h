// The map's top bar: hearts with their count-down, coins and gems, each with a plus button. It follows the
// saved game by itself. Owned by the scene, at whose origin it stands.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace hexwick {

class ButtonAdd;
class CustomLabel;
class SceneHost;

class LevelTopBar final : public Node {
public:
    explicit LevelTopBar(SceneHost& scene);

    void onFrameUpdate(double /*dt*/) override { refresh(); }

private:
    struct Gauge {
        CustomLabel& label;
        ButtonAdd& button;
    };

    Gauge addGauge(std::string_view picture, double x, Callback onAdd);
    void refresh();

    Gauge hearts;  ///< Its label is the count-down.
    Gauge coins;
    Gauge diamonds;
    CustomLabel& heartLabel;
    Node& fullLabel;
};

}  // namespace hexwick
