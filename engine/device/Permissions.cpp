/*
 * Answers each permission question from one list of refused names kept for the run: a name is
 * granted unless it is on the list, which starts empty and is replaced whole.
 */
#include "engine/device/Permissions.h"

#include "engine/base/PerRun.h"

#include <algorithm>

namespace Engine::Permissions {
namespace {

struct Refusals {
    std::vector<std::string> names;
};

PerRun<Refusals> refusals;

} // namespace

bool IsGranted(std::string_view name)
{
    return std::ranges::find(refusals->names, name) == refusals->names.end();
}

void RequestSystemPermission(std::string_view name, std::function<void(bool granted)> answer)
{
    if (answer)
        answer(IsGranted(name));
}

void SetRefused(std::vector<std::string> names)
{
    refusals->names = std::move(names);
}

} // namespace Engine::Permissions
