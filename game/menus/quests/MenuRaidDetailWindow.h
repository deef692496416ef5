#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace VQX::Battle {
class UIBattleBossHPGauge;
} // namespace VQX::Battle

namespace VQX::Menu {

// A raid battle's boss in the quest detail's floating window: its level, name, break rate, attribute and HP in place
// of the rewards and missions. The battle loads it as the child scene "Battle_Win_RaidDetail", fills the settings
// from the running battle and opens it; the window keeps nothing of its own.
class MenuRaidDetailWindow : public MenuScene {
public:
    struct Settings {
        std::shared_ptr<UserQuestDetailData> detailData;
        std::shared_ptr<UserQuestGroupData> groupData;
        std::string directDiffcultText;
        std::shared_ptr<UserTowerFloorData> towerFloorData;
        std::function<void(const std::string&)> callBackQuestStart;
        int level = 0;
        std::string name;
        int hpnow = 0;
        int hpmax = 0;
        int breakPercent = 0;
        GameDefine::EAttributeType attributeType = GameDefine::EAttributeType::Invalid;

        // Keeps the attribute.
        void Clear();
    };

    static constexpr int SPECIAL_ATTACK_MAX = MenuQuestDetailWindow::SPECIAL_ATTACK_MAX;

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    void SetActiveBattleButon(bool isActive, std::function<void()> onPush = {});

protected:
    void OnCreate() override;

private:
    void BindChildren();
    void BindTowerChildren(const Ref<GameObject>& base);
    void Start(const std::string& label);
    void ShowDifficulty(const Settings& settings);
    void ShowAttribute(GameDefine::EAttributeType attribute);
    void ShowBoss(const Settings& settings);
    MenuQuestDetailWindow::BattleInfo Battle() const;

    Ref<ButtonController> battle_Button;
    Ref<ButtonController> close_Button;
    Ref<TextController> questTitle_Text;
    Ref<GameObject> sutaminaNumGO;
    Ref<TextController> sutaminaNum_Text;
    Ref<GameObject> difficult_GO;
    Ref<TextController> difficult_Text;
    Ref<TextController> enemyLevel_Text;
    Ref<TextController> enemyName_Text;
    Ref<TextController> enemyBreak_Text;
    Ref<ImageAssetController> enemyAttr_Asset;
    Ref<Battle::UIBattleBossHPGauge> enemyHP;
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
