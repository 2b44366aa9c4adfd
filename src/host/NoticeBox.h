// How the stand-ins speak to the player, in place of a phone's own dialogs.
#pragma once

#include <string>

namespace hexwick {

void showNotice(const std::string& title, const std::string& text);

}  // namespace hexwick
