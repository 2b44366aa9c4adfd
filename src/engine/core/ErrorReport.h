// What the console shows when an error goes uncaught.
#pragma once

namespace hexwick {

/// From now on an uncaught error prints a framed report, with the stack trace from where it was thrown, and
/// ends the program with a failure. Nothing is saved: the game's state may be half changed.
void installErrorReport();

}  // namespace hexwick
