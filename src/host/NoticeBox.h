// How the stand-ins speak to the player, in place of a phone's own dialogs: a note that drops in at the top
// of the running scene and leaves by itself. It takes no touches, so it never holds up the game.
#pragma once

#include <string>

namespace hexwick {

/// Replaces the note on show. With no scene running it goes to the log.
void showNotice(const std::string& title, const std::string& text);

}  // namespace hexwick
