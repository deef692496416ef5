/*
 * Packs the start arguments of the quest screens into menu change requests, and builds the same
 * arguments from typed words. The requests take values that the caller already has, while the
 * words are checked first and give nullopt when they do not fit the menu type.
 */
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

namespace VQX::Menu {

std::optional<SceneArgs> QuestListArgumentsOf(MenuDefine::EMenuType type, const std::vector<std::string>& words)
{
    using List = QuestStorySelectSettings::MenuType;
    constexpr std::pair<std::string_view, List> Lists[] = {
        {"story", List::MainStory}, {"character", List::Character}, {"daily", List::DailyQuest}};
    // The first word is the required kind or event and the second is optional, so other counts are
    // refused before words[0] is read.
    if (words.empty() || words.size() > 2)
        return std::nullopt;
    if (type == MenuDefine::EMenuType::QuestEvent) {
        // A second word other than "ranking-reward" is refused rather than ignored, so a typing
        // error does not open the event's top page.
        if (words.size() == 2 && words[1] != "ranking-reward")
            return std::nullopt;
        return SceneArgs{MenuQuestEventCtrlSettings{.eventMasterID = words[0],
                                                    .startRegistScene =
                                                        words.size() == 2 ? QuestEventSceneName::Floating_RankingReward
                                                                          : QuestEventSceneName::Quest_Event_Top}};
    }
    // Takes a kind alone; with two words this menu type falls through to the check below and gets
    // nullopt.
    if (type == MenuDefine::EMenuType::QuestSpecialDetailSelect && words.size() == 1)
        return SceneArgs{QuestSpecialSelectSettings{.kindID = words[0]}};
    if (type != MenuDefine::EMenuType::QuestStoryDetailSelect)
        return std::nullopt;
    // Without a second word the main story is meant. The words "K1 daily" give kindID "K1" with
    // DailyQuest, while "K1 weekly" matches no entry and ends in nullopt.
    const std::string_view list = words.size() > 1 ? std::string_view(words[1]) : "story";
    for (const auto& [name, menuType] : Lists) {
        if (name == list)
            return SceneArgs{QuestStorySelectSettings{.kindID = words[0], .menuType = menuType}};
    }
    return std::nullopt;
}

} // namespace VQX::Menu
