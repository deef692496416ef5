#include "engine/base/Fault.h"
#include "tests/fuzz/Targets.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct Target {
    std::string_view name;
    void (*run)(const std::string& input);

    // Content may name what does not exist, and a fault is how the game says so.
    bool expectsFaults = false;
};

constexpr Target Targets[] = {
    {"save-file", Fuzz::SaveFile},
    {"reply", Fuzz::Reply},
    {"player-reply", Fuzz::PlayerReply},
    {"records", Fuzz::Records},
    {"bundle", Fuzz::Bundle, true},
    {"manifest", Fuzz::Manifest, true},
    {"label-markup", Fuzz::LabelMarkup},
    {"story-markup", Fuzz::StoryMarkup},
    {"story-script", Fuzz::StoryScript, true},
    {"playlist", Fuzz::Playlist},
    {"sound-bank", Fuzz::SoundBank},
    {"model", Fuzz::Model},
    {"movie-segment", Fuzz::MovieSegment},
};

const Target* chosen = nullptr;

[[noreturn]] void ExitWithUsage()
{
    fmt::print(stderr, "usage: fuzz TARGET [fuzzer options] [corpus folders]\ntargets:");
    for (const Target& target : Targets)
        fmt::print(stderr, " {}", target.name);
    fmt::print(stderr, "\n");
    std::exit(2);
}

void OnFault(const Engine::Fault& fault)
{
    if (chosen->expectsFaults)
        return;
    fmt::print(stderr, "fault: {}\n", fault.message);
    std::abort();
}

} // namespace

// Takes the target's name off the command line, and leaves the rest to the fuzzer.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    for (const Target& target : Targets) {
        if (*count > 1 && target.name == (*arguments)[1])
            chosen = &target;
    }
    if (!chosen)
        ExitWithUsage();
    (*arguments)[1] = (*arguments)[0];
    ++*arguments;
    --*count;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::FaultWatcher watcher(OnFault);
    chosen->run(std::string(data, data + size));
    return 0;
}
