/*
 * Waits, clicks and finds buttons for code that drives the game, and turns a wait that runs out or
 * a missing asset into an exception.
 */
#include "sim/travel/Visitor.h"

#include <stdexcept>

#include "app/views/button/ButtonImage.h"
#include "engine/resources/MissingAssets.h"

namespace hexwick::sim {

void Visitor::require(const std::function<bool()>& isDone) {
    if (!runUntil(isDone, 60)) throw std::runtime_error("the game never got there");
}

void Visitor::click(const Node& button) {
    tap(button);
    settle();
}

void Visitor::requireAllAssets() {
    const auto& names = getEngine().missingAssets().getNames();
    if (!names.empty()) throw std::runtime_error(*names.begin() + " is missing");
}

Node& getActionButton(const Node& card) {
    // Throws std::out_of_range on a card with no such button.
    return *findAll<ButtonBaseGuoDong>(card).at(0);
}

Node& getCloseButton(const Node& card) {
    return *findAll<ButtonNormalSmall>(card).at(0);
}

}  // namespace hexwick::sim
