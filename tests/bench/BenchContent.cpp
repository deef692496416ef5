#include "engine/assets/ContentFolder.h"

#include <cstdlib>

namespace VQX::Bench {
namespace {

// The packed folder that the benches run on: the build's own, or the one that VANTRELL_BENCH_CONTENT names, so that two
// builds are measured on the same content rather than each on its own.
const bool isContentChosen = [] {
    if (const char* folder = std::getenv("VANTRELL_BENCH_CONTENT"))
        Engine::ContentFolder::UseInEveryRun(folder);
    return true;
}();

} // namespace
} // namespace VQX::Bench
