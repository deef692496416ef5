#pragma once

#include "game/menus/quests/QuestDetailWindowBase.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace VQX {
class UIRewardItem;
class UserQuestGroupData;
class UserQuestMissionData;
class UserRewardData;
class UserTowerFloorData;
} // namespace VQX

namespace VQX::Menu {

// The floating window that shows one quest or tower floor: its name, difficulty, cost, clear reward, enemies,
// special attacks and missions. Its owner loads it as the hidden child scene "Quest_Detail" and opens it; a tower
// floor's window can start the floor, and in battle it carries the give-up button.
class MenuQuestDetailWindow : public QuestDetailWindowBase {
public:
    struct Settings {
        std::shared_ptr<UserQuestDetailData> detailData;
        std::shared_ptr<UserQuestGroupData> groupData;
        std::string directDiffcultText;
        std::shared_ptr<UserTowerFloorData> towerFloorData;
        bool isTowerStaminaEmpty = false;
        // Gets the floor's master id.
        std::function<void(const std::string&)> callBackQuestStart;

        void Clear() { *this = {}; }
    };

    // The clear reward with its caption.
    struct ClearRewardItem {
        Ref<GameObject> top_GO;
        Ref<TextController> unlock_text;
        Ref<UIRewardItem> reward_Item;

        void Bind(Ref<GameObject> top);
        void Set(const std::shared_ptr<UserRewardData>& reward, std::string text, bool isReceived) const;
    };

    // One mission with its reward and its clear mark.
    struct MissionItem {
        Ref<GameObject> top_GO;
        Ref<GameObject> clearIcon_GO;
        Ref<TextController> unlock_text;
        Ref<UIRewardItem> reward_Item;

        void Bind(Ref<GameObject> top);
        void Set(const UserQuestMissionData& mission) const;
    };

    static constexpr int MISSION_MAX = 3;

    void Open(Settings settings);

protected:
    void BindOwnChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest) override;

private:
    void ShowDifficulty(const UserQuestDetailData& quest, const Settings& settings);
    void ShowTowerFloor(const UserTowerFloorData& floor, const Settings& settings);
    void ShowClassColour(int classType);
    void ShowMissions(const UserQuestDetailData& quest);

    Ref<TextController> caution_Text;
    Ref<GameObject> clearRewardTitleLabel_GO;
    ClearRewardItem clearReward_Item;
    Ref<GameObject> missionTitleLabel_GO;
    Ref<TextController> missionTitle;
    Ref<Text> blankText;
    std::array<MissionItem, MISSION_MAX> mission_ItemList;
};

} // namespace VQX::Menu
