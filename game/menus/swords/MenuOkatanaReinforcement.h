#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/core/run/ContactResult.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class Cutscene;
} // namespace Engine

namespace VQX {
class ButtonController;
class GaugeController;
class TextController;
class UIItemIcon;
class UIStatusInfomationWeapon;
class UIWeaponIcon2;
class UIWeaponName2;
} // namespace VQX

namespace VQX::Menu {

// One reinforcement material: what the player holds of it, how many are chosen, and what each gives and costs.
class ItemSelectNumber {
public:
    enum class Counter { Min, Minus, Plus, Max };

    void Bind(Ref<GameObject> row, std::function<void(ItemSelectNumber&, Counter)> onPress);
    void Show(const std::shared_ptr<MASTER_DATA_ITEM>& material);
    void Hide() const;
    bool IsShown() const;

    int Num() const { return _num; }
    int SelNum() const { return _selNum; }
    void SetSelNum(int count);
    // "Min" and "Minus" take presses with something chosen; "Plus" and "Max" below the owned count while allowed.
    void EnableCounters(bool canAdd) const;

    std::shared_ptr<UserItemData> itemData; // none when the player has none
    int baseExp = 0;
    int baseMoney = 0;

private:
    void SetNum(int count);

    Ref<GameObject> root;
    Ref<UIItemIcon> icon;
    Ref<TextController> nameText;
    Ref<TextController> numText;
    Ref<TextController> selNumText;
    std::array<Ref<ButtonController>, 4> counters;
    int _num = 0;
    int _selNum = 0;
};

// Spends items to add experience to one sword, up to level 6, and shows the effect and the result.
class MenuOkatanaReinforcement : public MenuScene, public AnimationEventReceiver {
public:
    static constexpr const char* SE_BANK = "SE_SWD_REINFORCE";

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Called by the reinforcement cutscene.
    void StartExpGaugeUp();
    void PlaySe(const std::string& cueName) const;
    bool OnAnimationEvent(const AnimationEvent& event) override;

    int TotalExp() const { return _totalExp; }
    int TotalMoney() const { return _totalMoney; }

protected:
    void OnCreate() override;

private:
    void BindEffect();
    Task FetchCollections(bool* isFetched);
    void _UpdateWeaponInfo(std::shared_ptr<UserWeaponData> sword);
    void OnCounter(ItemSelectNumber& row, ItemSelectNumber::Counter counter);
    int MissingExp() const;
    void _RefreshMaterial();
    void SetTotalMoney(int money);

    void _OnDecision();
    Task Decide();
    void OnReinforced(const ContactResult& result);
    void StartEffect();
    Task ExpGaugeUp();
    void EndEffect();
    void OpenResult();
    Task CloseResult(TaskHandle window);

    std::shared_ptr<UserWeaponData> itemData;
    std::shared_ptr<UserWeaponData> itemDataAfter;
    std::shared_ptr<UserWeaponData> itemDataClone;
    std::shared_ptr<UserWeaponData> itemDataResponse;
    int _totalExp = 0;
    int _totalMoney = 0;
    std::vector<ItemSelectNumber> itemList;

    Ref<Animator> top_Animator;
    Ref<Animator> btn_Animator;
    Ref<UIWeaponName2> namePanel;
    Ref<UIStatusInfomationWeapon> statusPanel;
    Ref<GameObject> levelUpMark;
    Ref<TextController> moneyText;
    Ref<TextController> explanationText;
    Ref<ButtonController> decisionButton;

    Ref<Canvas> effectCanvas;
    Ref<GameObject> effectRoot;
    Ref<GameObject> effectBg;
    Ref<GameObject> effectObject;
    Ref<Cutscene> cutscene;
    Ref<UIWeaponIcon2> beforeIcon;
    Ref<UIWeaponIcon2> afterIcon;
    Ref<CanvasGroup> iconGroup;
    Ref<GaugeController> effectGauge;
    Ref<CanvasGroup> gaugeGroup;
    Ref<Animator> levelUpAnimator;
    TaskHandle gaugeTask;
};

} // namespace VQX::Menu
