#include "game/menus/quests/QuestSettings.h"

#include "game/ui/menu/MenuSceneCtrl.h"

// The menu root's typed opener of this screen lies beside the screen, so that the framework knows none of them.
namespace VQX::Menu {

using MenuDefine::EMenuType;

void MenuSceneCtrl::RequestChangeMenu_QuestStoryDetailSelect(const QuestStorySelectSettings& settings)
{
    AcceptChange({EMenuType::QuestStoryDetailSelect, true, {settings}});
}

void MenuSceneCtrl::RequestChangeMenu_QuestSpecialDetailSelect(std::string kindID, std::string pickupQuestDetailID)
{
    const QuestSpecialSelectSettings settings{std::move(kindID), std::move(pickupQuestDetailID)};
    AcceptChange({EMenuType::QuestSpecialDetailSelect, true, {settings}});
}

} // namespace VQX::Menu
