// The goal is to free the animals: one is free as soon as any cell of it falls.
#pragma once

#include <map>

#include "app/boards/HangingBoard.h"

namespace hexwick {

class AnimalBubble;

class BubbleBoardSaveAnimal : public HangingBoard {
public:
    BubbleBoardSaveAnimal(const LevelDataTable& record, PlayScene& scene, Form form = Form::Still)
        : HangingBoard(record, scene, form) {}

    int checkTarget() const override { return rescued; }
    RowColTable getAnimalCells(RowCol cell) const override;
    void removeAnimal(RowCol cell) override;

private:
    void initialGoal() override;
    void addAnimal(RowCol first);
    AnimalBubble* getAnimal(RowCol cell) const;

    /// The animal that each cell belongs to, until that animal is free. Where two shapes of one code share a
    /// cell, it is the later's, and the first of them to be freed takes the cell with it.
    std::map<RowCol, Handle<AnimalBubble>> animalOf;
    int rescued = 0;
};

class BubbleBoardSaveAnimalMove final : public BubbleBoardSaveAnimal {
public:
    BubbleBoardSaveAnimalMove(const LevelDataTable& record, PlayScene& scene)
        : BubbleBoardSaveAnimal(record, scene, Form::Sliding) {}
};

}  // namespace hexwick
