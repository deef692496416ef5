#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VQX {
class UINumberTexture;
}

namespace VQX::Battle {

class BattleObject;
class BattleParty;
class BattleSupport;
class BattleUICtrl;
class BattleUnit;
class UIBattleSupportIcon;

// The support-card hand: the cards in hand and the deck's top card, the gauge still free this turn, and each card's
// cost and reservation. A reservation is a waiting support order of the battle; the hand only mirrors the party's
// cards, except that it moves a discarded card to the discard pile and spends its gauge.
class UIBattleSupportCtrl : public Component {
public:
    // Three hand cards and the deck's top card.
    static constexpr int SupportIconNum = 4;
    static constexpr int TargetCapacity = 8;

    enum class SupIconPos { Invalid = -1, Icon03, Icon02, Icon01, Ahead, Next };
    enum class Step {
        Invalid = -1,
        SelectTargetStart,
        SelectTargetWait,
        DispTargetStart,
        DispTargetWait,
        ConfirmDiscard,
        WaitDiscard,
        ConfirmCancel,
        ReturnToCommandSelect,
    };

    using CursorCallback = std::function<void(Ref<BattleObject>)>;

    void Init();
    // Set up by the HUD, through which the hand reaches the unit buttons, the panels and the windows.
    void Init(BattleUICtrl* inHud);
    void SetActive(bool isOn);
    void UpdateSelf();

    // Reads true only while the battle allows input and it is not an auto battle.
    bool IsEnableButton() const;
    void SetIsEnableButton(bool isOn) { isEnableButton = isOn; }

    void CreateWork(Ref<BattleSupport> data);
    bool AddSupport(Ref<BattleSupport> data, bool isSkip);
    int SupIconNum() const { return static_cast<int>(supIconList.size()); }
    void UpdateSupportGaugeDispValue();
    int GetSupportGaugeDispValue() const;
    void CancelSupportAll();
    void RemoveIcon(Ref<BattleSupport> supCtrl, bool isWithAnim);
    void RemoveIcon(Ref<UIBattleSupportIcon> icon, bool isWithAnim);
    void DestoryAllWork();
    void _addIconPostShuffle(std::shared_ptr<BattleParty> party, bool isSkip);
    void _onExecSupport(Ref<BattleSupport> inSupport);

    Ref<UIBattleSupportIcon> GetSupportIcon(SupIconPos pos) const;
    bool ReserveSupport(Ref<UIBattleSupportIcon> inSupportIcon, Ref<BattleObject> inTargetObject);

    Task _shuffleReturnCoroutine();
    Task _reshuffleCoroutine();

    // A unit button was tapped: true when that ended a card's target choice.
    bool CancelSelect(Ref<BattleUnit> inReturnUnit);
    // Without a list it clears the cursors of every card.
    void SetCursorObjs(const std::vector<Ref<BattleObject>>* selectableObjs, CursorCallback inCb);
    void SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float inSeconds);
    bool IsWaitSelectArrow() const { return dispSelectArrowSeconds > 0; }
    bool IsSelectTarget() const { return step == Step::SelectTargetWait; }
    void GetUseableSupportNum(int& outGreen, int& outRed, bool isExcludeReserved) const;

    Step CurrentStep() const { return step; }
    Ref<UIBattleSupportIcon> FocusedIcon() const { return curFocusSup; }
    const std::vector<Ref<UIBattleSupportIcon>>& ShownIcons() const { return supIconList; }
    int PooledIconNum() const { return static_cast<int>(supIconWorkList.size()); }
    Ref<UIBattleSupportIcon> IconOf(const BattleSupport* card) const;
    // As a tap and a hold on the card's button.
    void _onPushIcon(Ref<UIBattleSupportIcon> icon);
    void _onHoldIcon(Ref<UIBattleSupportIcon> icon);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<BattleParty> ClientParty() const;
    Ref<UIBattleSupportIcon> ShownIconByLabel(const std::string& label) const;
    int PositionOf(int listIndex) const;
    void OnPushButton(const std::string& text, const std::string& label);
    void OnHoldButton(const std::string& label);

    void _setSuppotValue(int num);
    void _updateIconsState();
    void RefreshIconState(UIBattleSupportIcon& icon, int position, bool anyReserved, int& remain, int free);
    bool _isSklUseCondAndExistsTargets(const BattleSupport& sup, const std::vector<Ref<BattleObject>>& inTargets) const;
    int _getUseGauge(const Ref<BattleSupport>& sup) const;

    bool _reserveSupport(Ref<UIBattleSupportIcon> icon, int cmd, Ref<BattleObject> target);
    bool _cancelSupport(Ref<UIBattleSupportIcon> icon);
    void _reserveToggle(Ref<UIBattleSupportIcon> icon, int cmd, Ref<BattleObject> target);
    void _updateDispReservedNo();
    const std::vector<Ref<UIBattleSupportIcon>>& InReservationOrder();
    void _updateMove();
    Task _removeIcon(Ref<UIBattleSupportIcon> icon);
    bool IsAnyPooledIconShown() const;

    void _updateTargetSelect();
    void StepSelectTargetStart();
    void StepConfirmDiscard();
    void StepWaitDiscard();
    void StepConfirmCancel();
    void StepReturnToCommandSelect();
    void Finish();
    Task _dispTarget();
    void _onPushCursor(Ref<BattleObject> obj);
    void ClearCursorsEverywhere();
    void ShowAutoButton(bool isOn) const;
    void UpdateArrowTimer();

    Ref<GameObject> topGO;
    Ref<GameObject> rootGO;
    Ref<GameObject> itemGO;
    Ref<UINumberTexture> postMaxCostTexNum;
    Ref<GameObject> postMaxCostsGO;
    std::vector<Ref<UIBattleSupportIcon>> supIconList;
    std::vector<Ref<UIBattleSupportIcon>> supIconWorkList;
    std::vector<Ref<UIBattleSupportIcon>> sortSupIconList; // scratch: the shown icons in reservation order
    bool isInit = false;
    Ref<BattleUICtrl> hud; // none in a gallery
    Step step = Step::Invalid;
    Ref<UIBattleSupportIcon> curFocusSup;
    Ref<BattleObject> nxtMainTarget;
    Ref<BattleUnit> curReturnUnit;
    std::vector<Ref<BattleObject>> curAllTargets;
    bool isEnableButton = false;
    std::int32_t reservedGen = -1;
    float dispSelectArrowSeconds = 0;
    int freeGaugeShown = 0;
    bool wasButtonBlocked = false;
    bool isQuestionShown = false; // whether the open question really showed
};

} // namespace VQX::Battle
