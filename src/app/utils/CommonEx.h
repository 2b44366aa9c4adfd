// Which platform's branches this run takes.
#pragma once

#include "app/data/Platform.h"

namespace hexwick {

Platform getPlatform();
bool isAndroid();
bool isWP8();

}  // namespace hexwick
