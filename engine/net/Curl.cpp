#include "engine/net/Curl.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine::Curl {
namespace {

// The library's name for its present interface, which its makers keep.
constexpr const char* LibraryName = "libcurl.so.4";

class Library {
public:
    Library() : handle(dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle)
            throw std::runtime_error(fmt::format("The transfer library cannot be opened: {}", dlerror()));
    }

    // Each function under its own name with curl's prefix.
    template <class Function>
    void Find(Function& function, const char* name) const
    {
        function = reinterpret_cast<Function>(dlsym(handle, fmt::format("curl_{}", name).c_str()));
        if (!function)
            throw std::runtime_error(fmt::format("The transfer library {} has no function curl_{}", LibraryName, name));
    }

private:
    // Never closed: the library keeps state of its own for the process, and its functions stay in use to the end.
    void* handle;
};

Functions Open()
{
    const Library library;
    Functions functions{};
#define VQX_FIND_CURL(name) library.Find(functions.name, #name)
    VQX_FIND_CURL(global_init);
    VQX_FIND_CURL(easy_init);
    VQX_FIND_CURL(easy_setopt);
    VQX_FIND_CURL(easy_getinfo);
    VQX_FIND_CURL(easy_header);
    VQX_FIND_CURL(easy_reset);
    VQX_FIND_CURL(easy_cleanup);
    VQX_FIND_CURL(easy_strerror);
    VQX_FIND_CURL(multi_init);
    VQX_FIND_CURL(multi_add_handle);
    VQX_FIND_CURL(multi_remove_handle);
    VQX_FIND_CURL(multi_perform);
    VQX_FIND_CURL(multi_info_read);
    VQX_FIND_CURL(multi_poll);
    VQX_FIND_CURL(multi_cleanup);
    VQX_FIND_CURL(slist_append);
    VQX_FIND_CURL(slist_free_all);
    VQX_FIND_CURL(url);
    VQX_FIND_CURL(url_set);
    VQX_FIND_CURL(url_get);
    VQX_FIND_CURL(url_cleanup);
    VQX_FIND_CURL(free);
#undef VQX_FIND_CURL
    return functions;
}

} // namespace

const Functions& Get()
{
    static const Functions functions = Open();
    return functions;
}

} // namespace Engine::Curl
