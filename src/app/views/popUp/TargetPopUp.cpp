/*
 * Fills a card from the level's type: the goal picture, the title looked up by that type's number,
 * and a goal plate that gets std::nullopt for its progress because play has not begun.
 */
#include "app/views/popUp/TargetPopUp.h"

#include "app/data/InstructionData.h"
#include "app/views/popUp/GoalPlate.h"

namespace hexwick {

TargetPopUp::TargetPopUp(CardHost& scene, const LevelDataTable& record)
    : BaseShuNormalPopUp(scene, {500, 230}) {
    setUpMainImage(getGoalPicture(record.levelType));
    const InstructionCard goal = InstructionData::getLevelCard(Level::getLevelTypeNumber(record.levelType));
    addNarrowLabel(AllFont::Instruction_Big, goal.Title, {0, 5});
    add<GoalPlate>({.at = {0, -40}}, record, std::nullopt);
    nodeStartAnimation({.noBlack = true});
}

}  // namespace hexwick
