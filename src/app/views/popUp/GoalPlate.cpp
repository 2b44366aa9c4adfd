/*
 * Turns a level's type into picture names and its target into a count, and lays both out on a
 * plate.
 */
#include "app/views/popUp/GoalPlate.h"

#include "app/string/CustomLabel.h"
#include "app/string/LangEx.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

// The type's number ends the file name, so 2 gives "2.png", and a new type needs both a large
// picture and a white icon under its number.
std::string getGoalSuffix(LevelType type) {
    return std::to_string(static_cast<int>(Level::getLevelTypeNumber(type))) + ".png";
}

}  // namespace

std::string getGoalPicture(LevelType type) {
    return "popUp/choose_level_target_" + getGoalSuffix(type);
}

GoalPlate::GoalPlate(const LevelDataTable& record, std::optional<int> currentTarget, std::string_view plate) {
    // With 7 reached of 20 this reads "7/20", and without a current target "X 20". Presence is
    // tested, not value, so a current target of 0 still shows "0/20".
    const std::string count =
        (currentTarget ? std::to_string(*currentTarget) + "/" : "X ") + std::to_string(record.levelTarget);
    add<Sprite>({}, plate);
    add<Sprite>({.at = {10, 0}}, "#target_white_" + getGoalSuffix(record.levelType));
    add<CustomLabel>({.at = {currentTarget ? -45 : -40, 0}}, AllFont::Instruction_Small_White,
                     _i18n("Target"))
        .narrow();
    add<CustomLabel>({.at = {50, 0}}, AllFont::Instruction_Small_White, count).narrow();
}

}  // namespace hexwick
