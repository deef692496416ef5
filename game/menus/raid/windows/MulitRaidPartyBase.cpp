#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include "engine/canvas/CanvasGroup.h"

namespace VQX::Menu {

void MulitRaidPartyBase::SetInputEnable(bool isEnabled)
{
    for (const auto& group : canvasGroupList)
        if (group)
            group->SetBlocksRaycasts(isEnabled);
}

void MulitRaidPartyBase::Open(std::shared_ptr<UserPartyData>, int)
{
    GetGameObject()->SetActive(true);
}

void MulitRaidPartyBase::Close()
{
    GetGameObject()->SetActive(false);
}

} // namespace VQX::Menu
