#include "game/menus/nest/NestInvDefine.h"

#include "game/resources/bundles/WrappedBundles.h"

namespace VQX::NestInvDefine {

bool IsAssetBundlePath_MiniChar(std::string_view bundleName)
{
    return bundleName.starts_with(MINI_CHAR_BUNDLE_PATH);
}

namespace {

// The invasion's small characters are wrapped.
[[maybe_unused]] const bool miniCharsWrapped = WrappedBundles::AddWrappedTest(IsAssetBundlePath_MiniChar);

} // namespace

} // namespace VQX::NestInvDefine
