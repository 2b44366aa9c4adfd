/*
 * Maps a level record's type to a concrete board on the heap, which the caller then owns; each
 * type has its own class, and all get the same record and scene.
 */
#include "app/boards/Board.h"

#include <stdexcept>

#include "app/boards/BubbleBoardBigBoss.h"
#include "app/boards/BubbleBoardCleanTop.h"
#include "app/boards/BubbleBoardDefeatBoss.h"
#include "app/boards/BubbleBoardSaveAnimal.h"
#include "app/boards/BubbleBoardSaveDuo.h"

namespace hexwick {

std::unique_ptr<BubbleBoard> Board::make(PlayScene& scene, const LevelDataTable& record) {
    // Every case returns, so the throw below is reached only by a value that no case names. The
    // big-boss constructor throws the same exception type itself for a level without a fight, so a
    // caller can meet it from either place.
    switch (record.levelType) {
        case LevelType::CleanTop: return std::make_unique<BubbleBoardCleanTop>(record, scene);
        case LevelType::SaveAnimal: return std::make_unique<BubbleBoardSaveAnimal>(record, scene);
        case LevelType::DefeatBoss: return std::make_unique<BubbleBoardDefeatBoss>(record, scene);
        case LevelType::CleanTopMove: return std::make_unique<BubbleBoardCleanTopMove>(record, scene);
        case LevelType::SaveAnimalMove: return std::make_unique<BubbleBoardSaveAnimalMove>(record, scene);
        case LevelType::Rotating: return std::make_unique<BubbleBoardSaveDuo>(record, scene);
        case LevelType::RotatingConstant: return std::make_unique<BubbleBoardSaveDuoConstant>(record, scene);
        case LevelType::BigBoss: return std::make_unique<BubbleBoardBigBoss>(record, scene);
    }
    throw std::invalid_argument("level " + std::to_string(record.level) + " is of no known type");
}

}  // namespace hexwick
