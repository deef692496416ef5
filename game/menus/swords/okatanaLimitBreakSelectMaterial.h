/*
 * Declares the material selection screen, its selection and the values derived from it.
 * selectItemList is the source: selectEXP, needCost and isMaxLevel follow from it and are
 * recomputed by _RefreshUI whenever the selection changes. The list rows and the warning dialog
 * ask this screen for EXP, so that they show the numbers the preview is built on. The base sword
 * is not stored here but read from the host, which therefore has to be set before use.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/data/master/Coefficient.h"
#include "game/ui/menu/MenuScene.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class TextEx;
class UISkillInfomationSimpleInLimitBreak;
class UIStatusInfomationWeaponInLimitBreak;
class UIWeaponNameInLimitBreak;
class UserWeaponData;
} // namespace VQX

namespace VQX::Menu {

class MenuOkatanaLimitBreak;
class okatanaLimitBreakEffect;
class okatanaLimitBreakSelectMaterialScroll;

// The limit break's second step: up to ten owned swords to feed the base sword, the preview of the level that they
// bring it to, and the limit break itself with its warnings and its effect.
class okatanaLimitBreakSelectMaterial : public MenuScene {
public:
    static constexpr const char* weaponBoostTargetType = "WEAPON";
    static constexpr const char* SEBANKNAME = "SE_SUP_REINFORCE";
    static constexpr const char* DeselectCue = "SE_OUI_STRENGTHENING_0005";
    // Shown as the right-hand value of the counter, and equal to MaterialSlotCount of the effect.
    static constexpr int SELECT_MAX_NUM = 10;

    // One selected sword, identified by the ID of the owned copy; an ID appears at most once in
    // the list.
    struct scrollInfo {
        int num = 1;
        int userWeaponID = 0;
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // The rule of the limit break, for this base sword.
    bool IsSameWeapon(const std::string& masterWeaponId) const;
    int getReinforceMaterialEXP(UserWeaponData& material, bool isSame);
    // The coefficient of the latest getReinforceMaterialEXP call, whichever sword that was for; -1
    // until one has run with tuning loaded.
    float SameCoeff() const { return sameCoeff; }
    float EXPCampaginAmount() const;
    // Speaks of the previewed level, not of the base sword's present one.
    bool IsMaxLevel() const { return isMaxLevel; }
    const std::shared_ptr<UserWeaponData>& BaseSword() const;

    // Counts entries and leaves their num aside.
    int SelectItemCount() const { return static_cast<int>(selectItemList.size()); }
    void addSelectItem(int userWeaponID, int count);
    void removeSelectItem(int userWeaponID);
    int findIndexSelectItem(int userWeaponID) const;
    void ClearSelectItem();
    // A reference to the live list: adding, removing or clearing invalidates iterators into it, so
    // do not change the selection while looping over it.
    const std::vector<scrollInfo>& SelectItems() const { return selectItemList; }

    Task OnDesideBtn();
    void changeOrderLayer(int order);
    Ref<MenuOkatanaLimitBreak> Host() const { return menu; }

protected:
    void OnCreate() override;

private:
    void _SetupUI();
    void _RefreshUI();
    void ShowBaseSword();
    void OnRelease();
    void EnableDecision(bool isEnabled) const;
    std::vector<std::shared_ptr<UserWeaponData>> SelectedSwords() const;
    void SetInput(bool isEnabled, bool withHost = true);
    void EndDecide();
    // Writes the answer through isYes, so the pointer has to stay valid until the task has ended.
    Task AskAbout(std::vector<std::shared_ptr<UserWeaponData>> swords, const char* descriptionId, bool* isYes);
    Task ShowNoTuning();
    Task ShowMoneyShortage();
    Task ConfirmMaterials(std::vector<std::shared_ptr<UserWeaponData>> materials, Outcome<bool> isAgreed);
    Task SendLimitBreak(std::vector<std::shared_ptr<UserWeaponData>> materials);
    // The collection as the server now has it, when it could not be fetched.
    static void AdoptLimitBreak(const std::vector<std::shared_ptr<UserWeaponData>>& spent, const UserWeaponData& after);
    // The base sword becomes the one returned, and the selection is emptied.
    void OnLimitBroken(std::shared_ptr<UserWeaponData> after);
    void OnEffectEnd(std::shared_ptr<UserWeaponData> after);

    Ref<MenuOkatanaLimitBreak> menu;
    std::vector<scrollInfo> selectItemList;
    // Empty until StartUp has loaded it, and still empty if loading gave nothing; EXP is 0 in both
    // cases.
    std::optional<CoefficientList> keisu;
    float expCampainAmount = 1;
    int needCost = 0;
    int selectEXP = 0;
    bool isMaxLevel = false;
    // True from an accepted press of the decide button until EndDecide. It blocks a second
    // decision and the release button.
    bool nowDecideOn = false;
    float sameCoeff = -1;
    Ref<Canvas> canv;

    Ref<Animator> top_Animator;
    Ref<Animator> btn_Animator;
    Ref<TextController> explainText;
    Ref<UIWeaponNameInLimitBreak> uiName;
    Ref<UIStatusInfomationWeaponInLimitBreak> uiStatusInfo;
    Ref<TextController> statusTitleText;
    Ref<UISkillInfomationSimpleInLimitBreak> uiSkillInfo;
    Ref<TextController> skillText;
    Ref<GameObject> getExpUpGO;
    Ref<GameObject> campaginGo;
    Ref<TextController> campaginText;
    Ref<okatanaLimitBreakSelectMaterialScroll> scroll;
    Ref<ButtonController> decideBtn;
    Ref<ButtonController> kaijoBtn;
    Ref<TextController> selectText;
    Ref<TextEx> selectLeftText;
    Ref<TextEx> selectRightText;
    Ref<TextController> costText;
    Ref<TextController> costNumberText;
    Ref<okatanaLimitBreakEffect> effect;
};

} // namespace VQX::Menu
