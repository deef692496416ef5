#include "game/resources/bundles/WrappedBundles.h"

#include "engine/base/Strings.h"
#include "game/core/util/Scrambler.h"

#include <algorithm>
#include <vector>

namespace VQX::WrappedBundles {
namespace {

// Filled as the library loads and never changed after, so it is no state of a run.
std::vector<WrappedTest>& Tests()
{
    static std::vector<WrappedTest> tests;
    return tests;
}

} // namespace

bool AddWrappedTest(WrappedTest test)
{
    Tests().push_back(test);
    return true;
}

bool IsWrapped(std::string_view bundleName)
{
    return std::ranges::any_of(Tests(), [bundleName](WrappedTest isWrapped) { return isWrapped(bundleName); });
}

std::string ContainerName(std::string_view bundleName)
{
    return Engine::Strings::Replace(bundleName, "/", "_");
}

std::string ScrambledName(std::string_view bundleName)
{
    return "enc/" + Util::EncryptStringHex(ContainerName(bundleName));
}

} // namespace VQX::WrappedBundles
