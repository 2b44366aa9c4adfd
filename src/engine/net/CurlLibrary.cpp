#include "engine/net/CurlLibrary.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace hexwick {

void* CurlLibrary::find(const char* name) {
    // Never closed: a name look-up that was given up may still be running in it.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error(std::string("cannot load ") + name + " from libcurl");
    return function;
}

}  // namespace hexwick
