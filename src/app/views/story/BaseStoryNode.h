// Plays a story: a panel that drops over the map, shows a stage for each press of its button, and leaves
// upward at the press after the last. Owned by the scene.
#pragma once

#include <vector>

#include "app/views/story/Story.h"

namespace hexwick {

class BaseStoryNode final : public Node {
public:
    /// When it has left it removes itself and calls `onClose`.
    BaseStoryNode(std::vector<StoryStage> stageTable, Callback onClose);

    /// Whether a press would be heeded.
    bool isWaiting() const { return currentStage > 0 && !isMove; }

private:
    struct Leaver {
        Handle<Node> picture;
        Action exit;
    };

    void setUpNormalElement();
    void nodeStartAnimation();
    void nodeCloseAnimation();
    void goToNextStage();

    // The steps of a stage. Each lasts until the next may begin.
    Action closeCaption();
    Action clearPictures();
    Action startPictures(const StoryStage& stage);
    Action startCaption(const StoryStage& stage);

    void addPicture(const StoryPicture& picture);
    void addCaption(const Phrase& text);

    std::vector<StoryStage> stageTable;
    Callback onClose;
    std::size_t currentStage = 0;  ///< The one that the next press runs.
    bool isMove = false;
    Handle<Node> caption;
    std::vector<Leaver> leavers;
};

}  // namespace hexwick
