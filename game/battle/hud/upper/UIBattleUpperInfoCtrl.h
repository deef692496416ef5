#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/HudBattle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace VQX::Battle {
class BattleObject;
class BattleUICtrl;
class BattleUnit;
} // namespace VQX::Battle

namespace VQX::Battle {

class UIBattleSelectCursor3;
class UIBattleUpperInfo;

// The info panels over the opposing units and their target cursors, on "Canvas_upperPop/panel". Panels and cursors
// are made with the first opposing party, grow with a larger wave up to eight, and are re-bound to units at every
// battle and wave start.
class UIBattleUpperInfoCtrl : public Component {
public:
    static constexpr int GAUGE_MAX = 8;

    using CursorCallback = std::function<void(Ref<BattleObject>)>;

    void Init();
    // Set up by the HUD, with the kind of battle: a raid's boss has a fixed display of its own.
    void Init(const HudBattle& inBattle, BattleUICtrl* inHud);
    // Without `isNotify` the whole part; with it each panel, but for the raid boss's, and showing them shows the part.
    void SetActive(bool flg, bool isNotify);
    void UpdateSelf();
    void LateUpdateSelf();

    int InfoNum() const { return static_cast<int>(infoList.size()); }
    Ref<UIBattleUpperInfo> GetInfo(int idx) const;
    int CursorNum() const { return static_cast<int>(cursorList.size()); }
    Ref<UIBattleSelectCursor3> GetCursor(int idx) const;

    void OnChangeHp(Ref<BattleUnit> inUnit, bool isNotify);
    void OnKilledUnit(Ref<BattleUnit> inKilledUnit);
    void OnUpdateTokens(Ref<BattleUnit> unit);
    void SetActionEnd(Ref<BattleUnit> /*inUnit*/, bool /*isOn*/) {}

    void CreateItems(int inNumMax);
    void Reset();
    void SetEnableBtnCbAll(bool isInEnable);
    void SetDispNoticeNumberAll(bool isOn);

    // Without a list it clears every cursor.
    void SetCursorObjs(const std::vector<Ref<BattleObject>>* targetObjs, CursorCallback inCb);
    void SetCursorMainObj(Ref<BattleObject> inNextTarget);
    Ref<BattleUnit> CurMainTarget() const { return curMainTarget; }
    void SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float inSeconds);
    bool IsWaitSelectArrow() const { return dispSelectArrowSeconds > 0; }

protected:
    void OnCreate() override;

private:
    std::vector<Ref<BattleUnit>> RaidOpponents(int& outBossIdx) const;
    void ShowRaidBoss(const Ref<BattleUnit>& boss);
    void _createUpperInfo(int inNumMax);
    void _createSelectCursor(int inNumMax);
    void HideAllCursors();
    void SortPanels();
    void SortCursors();

    HudBattle battle;
    Ref<BattleUICtrl> hud; // none in a gallery
    Ref<GameObject> topGO;
    std::vector<Ref<UIBattleUpperInfo>> infoList;
    std::vector<Ref<UIBattleSelectCursor3>> cursorList;
    Ref<BattleUnit> curMainTarget;
    Ref<GameObject> infoTemplate;
    Ref<GameObject> cursorTemplate;
    Ref<GameObject> multiRaidGO;
    std::int32_t multiBossIdx = -1;
    float dispSelectArrowSeconds = 0;
};

} // namespace VQX::Battle
