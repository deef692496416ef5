#include "engine/video/VideoDecoder.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

#include <filesystem>

namespace Engine {
namespace {

constexpr const char* CodecsModule = "libengine-codecs.so";
constexpr const char* MakerName = "MakeStreamDecoder";

using Maker = VideoDecoder* (*)();

// Beside the library that holds this code, where the build puts both.
std::string CodecsPath()
{
    Dl_info here{};
    if (dladdr(reinterpret_cast<void*>(&CodecsPath), &here) == 0 || !here.dli_fname)
        return CodecsModule;
    return (std::filesystem::path(here.dli_fname).parent_path() / CodecsModule).string();
}

// The module stays for the rest of the process: its decoders' threads run its code.
Maker LoadMaker()
{
    void* module = dlopen(CodecsPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        Log::Error("The movies' codecs cannot be loaded: {}", dlerror());
        return nullptr;
    }
    const auto maker = reinterpret_cast<Maker>(dlsym(module, MakerName));
    if (!maker)
        Log::Error("The movies' codecs have no {}", MakerName);
    return maker;
}

} // namespace

std::shared_ptr<VideoDecoder> VideoDecoder::Open()
{
    // The same module for every run of the process, and only the first movie waits for it.
    static const Maker maker = LoadMaker();
    return maker ? std::shared_ptr<VideoDecoder>(maker()) : nullptr;
}

} // namespace Engine
