// libcurl, loaded when it is first needed. It brings some thirty libraries with it, which would cost every
// start a tenth of its time though most runs send nothing. Owned by the CurlHttp's session.
#pragma once

#include <curl/curl.h>

namespace hexwick {

class CurlLibrary {
    /// Throws if the library or the function is missing.
    static void* find(const char* name);

    template <class Function>
    static Function* bind(const char* name) {
        return reinterpret_cast<Function*>(find(name));
    }

public:
#define HEXWICK_CURL(name) decltype(&::curl_##name) const name = bind<decltype(::curl_##name)>("curl_" #name)
    HEXWICK_CURL(global_init);
    HEXWICK_CURL(global_cleanup);
    HEXWICK_CURL(easy_init);
    HEXWICK_CURL(easy_setopt);
    HEXWICK_CURL(easy_getinfo);
    HEXWICK_CURL(easy_cleanup);
    HEXWICK_CURL(multi_init);
    HEXWICK_CURL(multi_add_handle);
    HEXWICK_CURL(multi_perform);
    HEXWICK_CURL(multi_poll);
    HEXWICK_CURL(multi_info_read);
    HEXWICK_CURL(multi_remove_handle);
    HEXWICK_CURL(multi_cleanup);
    HEXWICK_CURL(slist_append);
    HEXWICK_CURL(slist_free_all);
#undef HEXWICK_CURL
};

}  // namespace hexwick
