#include "game/resources/bundles/WrappedBundles.h"

#include "engine/base/Strings.h"
#include "game/core/util/Scrambler.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/story/AdventureDefine.h"
#include "game/ui/toolkit/UIDefine.h"

#include <algorithm>

namespace VQX::WrappedBundles {
namespace {

using UIDefine::EPictureBundle;

// Cards, icons, cut-ins and episode pictures.
bool IsWrappedPicture(std::string_view bundleName)
{
    for (int kind = 0; kind <= static_cast<int>(EPictureBundle::PoseImageIcon); ++kind) {
        if (UIDefine::IsAssetBundlePath(static_cast<EPictureBundle>(kind), bundleName))
            return true;
    }
    return false;
}

// Each area names its own wrapped bundles.
constexpr bool (*const funcIsEncryptAssetFunc[])(std::string_view) = {
    IsWrappedPicture,
    Adv::AdventureDefine::IsAssetBundlePath_Buc,
    Adv::AdventureDefine::IsAssetBundlePath_AdventureScript,
    NestInvDefine::IsAssetBundlePath_MiniChar,
};

} // namespace

bool IsWrapped(std::string_view bundleName)
{
    return std::ranges::any_of(funcIsEncryptAssetFunc, [bundleName](auto isWrapped) { return isWrapped(bundleName); });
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
