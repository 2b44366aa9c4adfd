/*
 * Converts the engine's device platform to a Platform on each call and compares it with Android or
 * WP8.
 */
#include "app/utils/CommonEx.h"

#include "engine/Engine.h"

namespace hexwick {

Platform getPlatform() {
    return toPlatform(engine().device().platform);
}

bool isAndroid() {
    return getPlatform() == Platform::Android;
}

bool isWP8() {
    return getPlatform() == Platform::WP8;
}

}  // namespace hexwick
