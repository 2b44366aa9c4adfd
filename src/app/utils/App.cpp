/*
 * Reaches the running App through the engine's services.
 */
#include "app/utils/App.h"

#include "engine/Engine.h"

namespace hexwick {

App& app() {
    return engine().service<App>();
}

}  // namespace hexwick
