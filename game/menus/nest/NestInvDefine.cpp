#include "game/menus/nest/NestInvDefine.h"

namespace VQX::NestInvDefine {

bool IsAssetBundlePath_MiniChar(std::string_view bundleName)
{
    return bundleName.starts_with(MINI_CHAR_BUNDLE_PATH);
}

} // namespace VQX::NestInvDefine
