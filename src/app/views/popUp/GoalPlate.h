// The plate on which a card shows a level's goal: the word for it, its icon and a count.
#pragma once

#include <string>
#include <string_view>

#include "app/data/Level.h"
#include "engine/scene/Node.h"

namespace hexwick {

/// The large picture of a level type's goal.
std::string getGoalPicture(LevelType type);

class GoalPlate final : public Node {
public:
    GoalPlate(LevelType type, std::string_view count, std::string_view plate = "#popup_bg_target.png");
};

}  // namespace hexwick
