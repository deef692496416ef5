/*
 * Holds a FullDisk for the run until it is freed; a second fill replaces the first, and freeing
 * twice does no harm.
 */
#include "engine/base/PerRun.h"
#include "tests/driver/Script.h"
#include "tests/support/FullDisk.h"

#include <optional>

namespace Journey {
namespace {

using Engine::Testing::FullDisk;

Engine::PerRun<std::optional<FullDisk>> fullDisk;

void Fill(Driver&, Arguments)
{
    fullDisk->emplace();
}
JOURNEY_COMMAND("disk full", Fill);

void Free(Driver&, Arguments)
{
    fullDisk->reset();
}
JOURNEY_COMMAND("disk free", Free);

} // namespace
} // namespace Journey
