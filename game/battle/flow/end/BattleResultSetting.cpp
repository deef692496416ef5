/*
 * Builds and resets the result screen's input, and finds that screen on a loaded scene's root
 * object through its interface.
 */
#include "game/battle/flow/end/BattleResultSetting.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/rewards/UserPresentData.h"

namespace VQX::Menu {

GetItemHead::GetItemHead(int presentType, std::string contentID, std::string option, int num, int overNum, int bonus)
    : getItemData(std::make_shared<UserPresentData>()), bonusNum(bonus)
{
    getItemData->SetData(static_cast<GameDefine::EPresentType>(presentType), contentID, option, num, overNum);
}

void BattleResultSetting::Clear()
{
    const bool keepsReliefFull = isReliefFull;
    RewardList list = std::move(rewardList);
    // Clearing drops the page records but keeps the vector's buffer, which goes back in after the
    // reset for the next filling.
    list.clear();
    *this = {};
    rewardList = std::move(list);
    isReliefFull = keepsReliefFull;
}

std::function<bool()>& LinkTutorialEndedHook()
{
    // Built on the first call, so it can be set while other statics are still being initialised.
    static std::function<bool()> hook;
    return hook;
}

BattleResultScreen* BattleResultScreen::Of(const GameObject& root)
{
    for (const auto& component : root.ComponentList()) {
        // The interface does not derive from Component, hence the dynamic cast; the first match
        // wins.
        if (auto* screen = dynamic_cast<BattleResultScreen*>(component.get()))
            return screen;
    }
    return nullptr;
}

} // namespace VQX::Menu
