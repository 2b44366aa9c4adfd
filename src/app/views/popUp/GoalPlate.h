// The plate on which a card shows a level's goal: the word for it, its icon and a count.
#pragma once

#include <string>
#include <string_view>

#include "app/data/LevelDataTable.h"
#include "engine/scene/Node.h"

namespace hexwick {

/// The large picture of a level type's goal.
std::string getGoalPicture(LevelType type);

class GoalPlate final : public Node {
public:
    /// With no `currentTarget` it shows only what is asked.
    GoalPlate(const LevelDataTable& record, std::optional<int> currentTarget,
              std::string_view plate = "#popup_bg_target.png");
};

}  // namespace hexwick
