#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Engine {
class Text;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIEmergeAttributeList;
class UIRewardItem;
class UISkillIconSet;
class UserQuestDetailData;
class UserQuestGroupData;
class UserQuestMissionData;
class UserRewardData;
class UserTowerFloorData;
} // namespace VQX

namespace VQX::Menu {

// The floating window that shows one quest or tower floor: its name, difficulty, cost, clear reward, enemies,
// special attacks and missions. Its owner loads it as the hidden child scene "Quest_Detail" and opens it; a tower
// floor's window can start the floor, and in battle it carries the give-up button.
class MenuQuestDetailWindow : public MenuScene {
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
    static constexpr int SPECIAL_ATTACK_MAX = 6;

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    void SetActiveBattleButon(bool isActive, std::function<void()> onPush = {});

    // The battle's side of a quest, which the raid detail window shows alike: the attributes of the enemies, their
    // power, the waves and the memo; the special attacks, hidden where none.
    struct BattleInfo {
        Ref<UIEmergeAttributeList> emergeAttributeList_UI;
        Ref<TextController> power_Text;
        Ref<TextController> battleMemo_Text;
        Ref<TextController> waveNum_Text;
        std::span<const Ref<UISkillIconSet>, SPECIAL_ATTACK_MAX> skillIconList;

        void ShowEnemies(const UserQuestDetailData& quest) const;
        void ShowSpecialAttacks(const UserQuestDetailData& quest) const;
    };

protected:
    void OnCreate() override;

private:
    void BindChildren();
    void BindTowerChildren(const Ref<GameObject>& base);
    void OnStartFloor(const std::string& label);
    void ShowDifficulty(const UserQuestDetailData& quest, const Settings& settings);
    void ShowTowerFloor(const UserTowerFloorData& floor, const Settings& settings);
    void ShowClassColour(int classType);
    BattleInfo Battle() const;
    void ShowMissions(const UserQuestDetailData& quest);

    Ref<ButtonController> battle_Button;
    Ref<TextController> caution_Text;
    Ref<ButtonController> close_Button;
    Ref<TextController> questTitle_Text;
    Ref<GameObject> sutaminaNumGO;
    Ref<TextController> sutaminaNum_Text;
    Ref<GameObject> difficult_GO;
    Ref<TextController> difficult_Text;
    Ref<GameObject> clearRewardTitleLabel_GO;
    ClearRewardItem clearReward_Item;
    Ref<GameObject> missionTitleLabel_GO;
    Ref<TextController> missionTitle;
    Ref<Text> blankText;
    std::array<MissionItem, MISSION_MAX> mission_ItemList;
    Ref<UIEmergeAttributeList> emergeAttributeList_UI;
    Ref<TextController> power_Text;
    Ref<TextController> battleMemo_Text;
    Ref<TextController> waveNum_Text;
    std::array<Ref<UISkillIconSet>, SPECIAL_ATTACK_MAX> skillIconList;
    Ref<GameObject> objTwrClass;
    Ref<TextController> txtTwrClass;
    Ref<GameObject> objTwrType;
    Ref<TextController> txtTwrType;
    Ref<GameObject> objTwrBtn;
    Ref<ButtonController> btnTwrClose;
    Ref<ButtonController> btnTwrBattle;
    Ref<ImageAssetController> imgTwrBtnLock;

    bool isOpen = false;
    bool isAwake = false;
    std::function<void(const std::string&)> callBackQuestStart;
};

} // namespace VQX::Menu
