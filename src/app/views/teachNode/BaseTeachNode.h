// A tutorial. Stage by stage it darkens all but one control, points at it and lets the player really press
// it. It covers the screen, and is owned by the scene.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/data/InstructionData.h"
#include "engine/scene/Node.h"

namespace hexwick {

class CustomLabel;

class BaseTeachNode final : public Node {
public:
    /// After the last stage it removes itself and calls `onClose`.
    BaseTeachNode(std::string_view key, Callback onClose);

    /// Where the finger points, while a touch there would move the tutorial on.
    std::optional<Vec2> getTarget() const;

    bool onTouchEvent(const Touch& touch) override;

private:
    void setUpTitle();
    void setUpFingerAndLight();
    void goToNextStage();
    void useFinger(const TeachStage& stage);
    void pointAt(const TeachStage& stage);
    void useWord(const TeachStage& stage);
    void closeAnimation();
    bool counts(Vec2 point) const;

    std::vector<TeachStage> stageTable;
    Callback onClose;
    std::size_t stagesBegun = 0;
    const TeachStage* waiting = nullptr;  ///< Null between stages.
    Node& yuan;                           ///< The hole in the dark.
    Node& pointer;                        ///< The glow and the finger.
    Node& word;                           ///< The caption's panel and its label.
    Handle<Node> light;
    Handle<CustomLabel> wordLabel;
};

}  // namespace hexwick
