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
    {"battle-reply", Fuzz::BattleReply},
    {"raid-reply", Fuzz::RaidLobbyReply},
    {"raid-window-reply", Fuzz::RaidWindowReply},
    {"screen-reply", Fuzz::ScreenReply},
    {"records", Fuzz::Records},
    {"json", Fuzz::JsonValues},
    {"bundle", Fuzz::Bundle, true},
    {"manifest", Fuzz::Manifest, true},
    {"label-markup", Fuzz::LabelMarkup},
    {"story-markup", Fuzz::StoryMarkup},
    {"story-script", Fuzz::StoryScript, true},
    {"web-page", Fuzz::WebPage},
    {"playlist", Fuzz::Playlist},
    {"sound-bank", Fuzz::SoundBank},
    {"model", Fuzz::Model},
    {"movie-segment", Fuzz::MovieSegment},
    {"server-request", Fuzz::ServerRequest},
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

const Target* Named(std::string_view name)
{
    for (const Target& target : Targets) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}

// The target's name as a flag, which the fuzzer passes on to the processes that it starts itself (to merge corpora, or
// with -fork and -jobs) and otherwise leaves alone.
constexpr std::string_view TargetFlag = "-target=";

// The target is named first on the command line, where the fuzzer would take it for a corpus folder: it becomes a flag
// in its place. A process that the fuzzer starts finds the flag.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    static std::string flag;
    for (int index = 1; index < *count && !chosen; ++index) {
        const std::string_view argument = (*arguments)[index];
        if (argument.starts_with(TargetFlag))
            chosen = Named(argument.substr(TargetFlag.size()));
    }
    if (!chosen && *count > 1) {
        chosen = Named((*arguments)[1]);
        flag = std::string(TargetFlag) + (*arguments)[1];
        (*arguments)[1] = flag.data();
    }
    if (!chosen)
        ExitWithUsage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::FaultWatcher watcher(OnFault);
    chosen->run(std::string(data, data + size));
    return 0;
}
