#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <span>
#include <string>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIEmergeAttributeList;
class UISkillIconSet;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

// What the quest detail and the raid boss's detail share: the floating window with the quest's title, stamina and
// difficulty, its close button, the battle's give-up button, the tower's own close and start buttons (shown only for
// a tower floor), and the battle's side of the quest.
class QuestDetailWindowBase : public MenuScene {
public:
    static constexpr int SPECIAL_ATTACK_MAX = 6;

    // Its owner turns the root's input off while it is open: the screen under it stays deaf, the window does not.
    QuestDetailWindowBase() { SetIsWindowOverScreen(true); }

    // The battle's side of a quest: the attributes of the enemies, their power, the waves and the memo; the special
    // attacks, hidden where none.
    struct BattleInfo {
        Ref<UIEmergeAttributeList> emergeAttributeList_UI;
        Ref<TextController> power_Text;
        Ref<TextController> battleMemo_Text;
        Ref<TextController> waveNum_Text;
        std::span<const Ref<UISkillIconSet>, SPECIAL_ATTACK_MAX> skillIconList;
        // Says so where the enemies have none, so that the caption does not stand over an empty space.
        Ref<GameObject> noSpecialAttack_GO;

        void ShowEnemies(const UserQuestDetailData& quest) const;
        void ShowSpecialAttacks(const UserQuestDetailData& quest) const;
    };

    void Close();
    bool IsOpen() const { return isOpen; }
    void SetActiveBattleButon(bool isActive, std::function<void()> onPush = {});

protected:
    static constexpr const char* BasePath = "anchor_main/anim_Main/Asset_QuestBase";
    static constexpr const char* QuestPath = "anchor_main/anim_Main/Asset_QuestBase/QuestDetail";

    void OnCreate() override;
    // Binds the window's parts once; the derived window binds its own after the shared ones.
    void BindChildren();
    virtual void BindOwnChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest) = 0;
    // The six special-attack icons under `root`, hidden.
    void BindSpecialAttacks(const Ref<GameObject>& root);
    void ShowWindow(std::function<void(const std::string&)> onQuestStart);
    BattleInfo Battle() const;

    Ref<ButtonController> battle_Button;
    Ref<ButtonController> close_Button;
    Ref<TextController> questTitle_Text;
    Ref<GameObject> sutaminaNumGO;
    Ref<TextController> sutaminaNum_Text;
    Ref<GameObject> difficult_GO;
    Ref<TextController> difficult_Text;
    Ref<UIEmergeAttributeList> emergeAttributeList_UI;
    Ref<TextController> power_Text;
    Ref<TextController> battleMemo_Text;
    Ref<TextController> waveNum_Text;
    std::array<Ref<UISkillIconSet>, SPECIAL_ATTACK_MAX> skillIconList;
    Ref<GameObject> noSpecialAttack_GO;
    Ref<GameObject> objTwrClass;
    Ref<TextController> txtTwrClass;
    Ref<GameObject> objTwrType;
    Ref<TextController> txtTwrType;
    Ref<GameObject> objTwrBtn;
    Ref<ButtonController> btnTwrClose;
    Ref<ButtonController> btnTwrBattle;
    Ref<ImageAssetController> imgTwrBtnLock;
    bool isOpen = false;
    std::function<void(const std::string&)> callBackQuestStart;

private:
    void BindTowerChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest);
    void OnStartFloor(const std::string& label);

    bool isAwake = false;
};

} // namespace VQX::Menu
