/*
 * Runs the content packer from the command line. It reads the options, writes the list of sources
 * for the build if asked to, packs, prints the errors and turns them into the exit status.
 */
#include "engine/base/Strings.h"
#include "engine/device/CommandLine.h"
#include "tools/packer/Pack.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// XDG_CACHE_HOME wins if it is set and not empty, then .cache in the home folder; without HOME the
// temporary folder serves.
std::filesystem::path UserCacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return cache;
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) / ".cache" : std::filesystem::temp_directory_path();
}

// Folders are listed too: they change when a file is added or removed.
void WriteDepfile(const std::string& depfile, const Packer::PackOptions& options)
{
    std::ofstream list(depfile);
    const auto add = [&list](const std::filesystem::path& path) {
        list << ' ' << Engine::Strings::Replace(std::filesystem::absolute(path).string(), " ", "\\ ");
    };
    // The target: with "pack.d" as the depfile the line starts with "pack.d.stamp:".
    list << Engine::Strings::Replace(depfile, " ", "\\ ") << ".stamp:";
    for (const std::string& root : {options.source, options.testSource}) {
        // The tests' folder is empty when it was not given, and is passed over here.
        if (!std::filesystem::is_directory(root))
            continue;
        // The iterator gives what is inside the root but not the root itself.
        add(root);
        std::ranges::for_each(std::filesystem::recursive_directory_iterator(root), add);
    }
    list << '\n';
}

} // namespace

// The build runs the packer all the time, so it gives up the slowest parts of the address sanitizer. The SVG library
// keeps caches that would be reported as leaks.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:malloc_context_size=0:quarantine_size_mb=4:detect_stack_use_after_return=0";
}

int main(int argc, char** argv)
{
    Packer::PackOptions options{.cache = UserCacheFolder() / "vantrell" / "packer"};
    std::string depfile;
    Engine::CommandLine commandLine("Packs the game's content from its sources; see docs/content.md.");
    commandLine.Required("--source", options.source, "The folder of the sources");
    commandLine.Required("--out", options.out, "The packed folder");
    commandLine.Option("--test-source", options.testSource, "The folder of the tests' sources");
    commandLine.Option("--test-out", options.testOut, "The packed folder of the tests");
    commandLine.Option("--cache", options.cache, "Where rendered pictures and sounds are kept");
    commandLine.Option("--depfile", depfile, "Lists the sources there for the build, as those of FILE.stamp");
    if (const std::optional<int> status = commandLine.Parse(argc, argv))
        return *status;
    if (options.testSource.empty() != options.testOut.empty())
        return Engine::CommandLine::Refuse("--test-source and --test-out go together");

    // Comes before packing, so the list is written even when packing reports errors.
    if (!depfile.empty())
        WriteDepfile(depfile, options);

    const Packer::PackResult result = Packer::Pack(options);
    for (const std::string& error : result.errors)
        fmt::print(stderr, "{}\n", error);
    if (result.filesWritten > 0)
        fmt::print("Packed {} assets; {} files written.\n", result.assets, result.filesWritten);
    // One error is enough to fail, even if files were written.
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
