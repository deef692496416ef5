/*
 * Picks the details window by the type of a present and gives it the present's content as the
 * master ID, uncached in both cases; a type without a branch here opens nothing.
 */
#include "game/menus/details/PresentDetails.h"

#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"

namespace VQX::GameManager {

TaskHandle CreateDetailWindow_ByPresentData(const std::shared_ptr<UserPresentData>& present)
{
    constexpr bool IsCached = false;
    if (present && present->PresentType() == GameDefine::EPresentType::Item)
        return CreateDetailsItemWindow(present->PresentContent(), {}, IsCached);
    if (present && present->PresentType() == GameDefine::EPresentType::Weapon)
        return CreateDetailsWeaponWindow({.masterWeaponIdToSimple = present->PresentContent()}, IsCached);
    return {};
}

} // namespace VQX::GameManager
