// A chapter's painting with its levels and the player's marker, which walks to a level that has just opened.
// Its origin is the painting's lower left corner. Owned by the ScrollNode, which moves it.
#pragma once

#include "app/utils/SceneParams.h"
#include "app/views/levelScene/LevelButton.h"

namespace hexwick {

class SceneHost;
struct Chapter;

/// What a map knows of the scene that shows it.
struct MapVisit {
    SceneHost& scene;
    LevelSceneParams params;
    EnterLevel enterLevel;
};

class ScrollMapBase : public Node {
public:
    const Chapter& getChapter() const { return chapter; }

    /// Null while the player is in the other chapter.
    const Node* getSkarrow() const { return skarrow; }

protected:
    ScrollMapBase(const Chapter& chapter, MapVisit visit);

private:
    void setUpBg();
    void setUpLevels();
    void setUpSkarrow();
    void walk();
    void arrive();
    void enableLevel();

    const Chapter& chapter;
    MapVisit visit;
    int currentLevel;
    Handle<LevelButton> currentButton;
    Handle<Node> skarrow;
};

}  // namespace hexwick
