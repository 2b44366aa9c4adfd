#include "engine/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace hexwick {
namespace {

void drop(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
          ...) {}

}  // namespace

// SDL loads ALSA for itself and unloads it when no card answers. Held open here, it is the same copy that
// SDL gets, and the handler set in it reaches SDL's calls.
QuietAlsa::QuietAlsa() : library(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (library) setHandler = reinterpret_cast<SetHandler*>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(drop);
}

QuietAlsa::~QuietAlsa() {
    if (setHandler) setHandler(nullptr);  // ALSA's own, which writes to standard error.
    if (library) dlclose(library);
}

}  // namespace hexwick
