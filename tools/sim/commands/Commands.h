// What hexwick-sim can do: a function for each command, in a source of its own, and a row in main.cpp.
// A command fails by throwing.
#pragma once

#include "sim/commands/Arguments.h"

namespace hexwick::sim {

void runLevels(Arguments& arguments);
void runEndless(Arguments& arguments);
void runTune(Arguments& arguments);
void runCurve(Arguments& arguments);
void runSheets(Arguments& arguments);
void runTour(Arguments& arguments);
void runJourney(Arguments& arguments);
void runMonkey(Arguments& arguments);

}  // namespace hexwick::sim
