/*
 * Builds the info panels and target cursors from two template objects and keeps them in two lists.
 * Init must come before CreateItems, because the kind of battle decides whether a raid boss's
 * display takes one of the panel places. Unit events go to the panels whose bound unit matches.
 * Each frame UpdateSelf refreshes the panels and runs down the arrow timer, then LateUpdateSelf
 * places panels and cursors and sorts both lists into drawing order. An index into either list is
 * therefore valid only until the next sort.
 */
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/gauges/UIBattleMultiRaid.h"
#include "game/battle/hud/upper/UIBattleUpperInfo.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/util/Util.h"

#include <algorithm>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleUpperInfoCtrl, "VQX.Battle.UI.UIBattleUpperInfoCtrl");

namespace {

using EState = UIBattleSelectCursor3::EState;

// A null unit is never contained, so a cursor without a unit cannot become a target, even if the
// list holds a null entry.
bool Contains(const std::vector<Ref<BattleObject>>& objects, const Ref<BattleUnit>& unit)
{
    return unit && std::ranges::any_of(objects, [&unit](const Ref<BattleObject>& object) {
               return object.Get() == static_cast<BattleObject*>(unit.Get());
           });
}

// False for a null unit, so callers treat an unbound panel or cursor like that of an ordinary
// unit.
bool IsBoss(const Ref<BattleUnit>& unit)
{
    return unit && unit->Data().IsBoss();
}

// Positive when `a` draws after (over) `b`: panels without a unit last, front-line over back-line, then leftmost on
// top.
int CompareByUnit(const Ref<BattleUnit>& a, Vector2 posA, const Ref<BattleUnit>& b, Vector2 posB, bool& isDecided)
{
    // Tells SortCursors that the units alone settle the order: they are the same, or one is
    // missing. It turns false once both exist and differ, and the cursor state may then overrule
    // line and position.
    isDecided = true;
    if (a == b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    isDecided = false;
    if (a->Line() != b->Line())
        return a->Line() == GameDefine::ELine::Back ? -1 : 1;
    // In the same line, a unit at x 300 sorts before one at x 100, so the left one gets the higher
    // index and draws on top.
    if (posA.x != posB.x)
        return posA.x > posB.x ? -1 : 1;
    return 0;
}

// Without a RectTransform the position counts as (0, 0), so sorting still works.
Vector2 AnchoredOf(const Component& component)
{
    const Ref<RectTransform> rect = component.GetTransform().As<RectTransform>();
    return rect ? rect->AnchoredPosition() : Vector2{};
}

} // namespace

void UIBattleUpperInfoCtrl::OnCreate()
{
    Init();
}

void UIBattleUpperInfoCtrl::Init(const HudBattle& inBattle, BattleUICtrl* inHud)
{
    // Stored ahead of the guarded Init below, which returns early if OnCreate has already run; a
    // later set-up still replaces battle and HUD.
    battle = inBattle;
    hud = inHud;
    // Panels made already show under the HUD that set the part up last.
    for (const Ref<UIBattleUpperInfo>& info : infoList)
        if (info)
            info->SetHud(hud);
    Init();
}

void UIBattleUpperInfoCtrl::Init()
{
    // topGO doubles as the mark that the lookup is done. A second run would hide the templates
    // again, and by then one may be in use as the last panel or cursor.
    if (topGO)
        return;
    topGO = GetGameObject();
    infoTemplate = topGO->Find("anchor_hpGauge/InfoGroup");
    cursorTemplate = topGO->Find("anchor_TargetCursor/Asset_TargetCursor");
    multiRaidGO = topGO->Find("anchor_hpGauge/BossStatus");
    for (const Ref<GameObject>& object : {infoTemplate, cursorTemplate, multiRaidGO}) {
        if (object)
            object->SetActive(false);
    }
}

Ref<UIBattleUpperInfo> UIBattleUpperInfoCtrl::GetInfo(int idx) const
{
    return idx >= 0 && idx < InfoNum() ? infoList[idx] : nullptr;
}

Ref<UIBattleSelectCursor3> UIBattleUpperInfoCtrl::GetCursor(int idx) const
{
    return idx >= 0 && idx < CursorNum() ? cursorList[idx] : nullptr;
}

// Needs Init to have run, since topGO is used untested. With isNotify and flg false, the layer
// stays on and the panels are switched off one by one.
void UIBattleUpperInfoCtrl::SetActive(bool flg, bool isNotify)
{
    // Showing the panels one by one shows them too when the whole layer was switched off before (a special move's
    // cut-in hides it, the camera's return to the base view shows them by panel): else the layer stays hidden.
    if (!isNotify || flg)
        topGO->SetActive(flg);
    if (!isNotify)
        return;
    const bool isRaid = battle.IsMultiRaid();
    for (int index = 0; index < InfoNum(); ++index) {
        if (isRaid && index == multiBossIdx)
            continue;
        // For an ordinary panel this lasts until its next UpdateSelf, which sets visibility again
        // from IsDispCheck.
        if (infoList[index])
            infoList[index]->SetActive(flg);
    }
}

// The opponents that stand, and the place among them of the boss that the battle recorded for the raid (-1: it
// does not stand); which unit is the boss is the battle's rule.
std::vector<Ref<BattleUnit>> UIBattleUpperInfoCtrl::RaidOpponents(int& outBossIdx) const
{
    const std::vector<Ref<BattleUnit>> units = HudLinks::Units([](const Ref<BattleUnit>& unit) {
        return unit && unit->Team() != BattleState::ClientTeam && !unit->IsDead() && !unit->IsBench();
    });
    const RaidLocalData* raid = HudLinks::Raid();
    const auto boss = raid ? std::ranges::find(units, raid->bossUnit) : units.end();
    // With three opponents standing and the boss second among them, the result is 1. Without raid
    // data the search is skipped and the result is -1.
    outBossIdx = boss == units.end() ? -1 : static_cast<int>(boss - units.begin());
    return units;
}

// Only ever adds: a number no larger than what exists changes nothing. The panels come first
// because, where the boss takes a place, that step sets up the display which ShowRaidBoss then
// turns on.
void UIBattleUpperInfoCtrl::CreateItems(int inNumMax)
{
    _createUpperInfo(inNumMax);
    if (battle.IsMultiRaid()) {
        int bossIdx = -1;
        const std::vector<Ref<BattleUnit>> units = RaidOpponents(bossIdx);
        if (!units.empty() && bossIdx >= 0)
            ShowRaidBoss(units[bossIdx]);
    }
    _createSelectCursor(inNumMax);
}

// The boss's fixed panel shows, with the boss that the battle recorded before the panels were made.
void UIBattleUpperInfoCtrl::ShowRaidBoss(const Ref<BattleUnit>& boss)
{
    if (multiRaidGO) {
        multiRaidGO->SetActive(true);
        multiRaidGO->GetOrAddComponent<UIBattleMultiRaid>()->SetBoss(boss);
    }
}

void UIBattleUpperInfoCtrl::_createUpperInfo(int inNumMax)
{
    const int n = std::min(inNumMax, GAUGE_MAX);
    // Once eight panels exist this always returns, so the template is not cloned after it has
    // become a panel itself.
    if (!infoTemplate || InfoNum() >= n)
        return;
    const bool isRaid = battle.IsMultiRaid();
    if (isRaid) {
        int bossIdx = -1;
        RaidOpponents(bossIdx);
        // Set before the loop below, which compares each new place with it; -1 matches no place.
        multiBossIdx = bossIdx;
    }
    // At the cap the template itself becomes the last panel.
    const int clones = n == GAUGE_MAX ? n - 1 : n;
    // Starts at the current count, so existing panels stay: growing from 3 to 5 makes places 3 and
    // 4. For 8, seven places are filled here and the template becomes the eighth.
    for (int index = InfoNum(); index < clones; ++index) {
        if (isRaid && index == multiBossIdx && multiRaidGO) {
            // The boss's fixed display takes this place.
            const Ref<UIBattleMultiRaid> display = multiRaidGO->GetOrAddComponent<UIBattleMultiRaid>();
            display->Init(battle);
            display->SetHud(hud);
            if (const RaidLocalData* raid = HudLinks::Raid())
                display->SetBoss(raid->bossUnit);
            // The display goes into the same list as the ordinary panels, so updates and unit
            // events reach it too. With five opponents and the boss at 2, places 0, 1, 3 and 4 get
            // clones.
            infoList.push_back(display);
            continue;
        }
        const Ref<GameObject> clone = infoTemplate->Clone(infoTemplate->Parent());
        // Init switched the template off, so the copy is switched on explicitly.
        clone->SetActive(true);
        const Ref<UIBattleUpperInfo> info = clone->GetOrAddComponent<UIBattleUpperInfo>();
        info->Init();
        info->SetHud(hud);
        infoList.push_back(info);
    }
    // Comes after the cloning, so that the copies are taken from the template before it receives a
    // panel component of its own.
    if (n == GAUGE_MAX) {
        infoTemplate->SetActive(true);
        const Ref<UIBattleUpperInfo> info = infoTemplate->GetOrAddComponent<UIBattleUpperInfo>();
        info->Init();
        info->SetHud(hud);
        infoList.push_back(info);
    }
}

// Follows the same growth and cap as the panels, but a raid boss gets an ordinary cursor. Clones
// are not switched on here; SetCursorObjs and SetSelectArrow do that.
void UIBattleUpperInfoCtrl::_createSelectCursor(int inNumMax)
{
    const int n = std::min(inNumMax, GAUGE_MAX);
    if (!cursorTemplate || CursorNum() >= n)
        return;
    const int clones = n == GAUGE_MAX ? n - 1 : n;
    for (int index = CursorNum(); index < clones; ++index) {
        const Ref<GameObject> clone = cursorTemplate->Clone(cursorTemplate->Parent());
        const Ref<UIBattleSelectCursor3> cursor = clone->GetOrAddComponent<UIBattleSelectCursor3>();
        cursor->Init();
        cursorList.push_back(cursor);
    }
    if (n == GAUGE_MAX) {
        const Ref<UIBattleSelectCursor3> cursor = cursorTemplate->GetOrAddComponent<UIBattleSelectCursor3>();
        cursor->Init();
        cursorList.push_back(cursor);
    }
}

// Unbinds panels and cursors but keeps them for the next units. curMainTarget is not changed here;
// SetCursorObjs clears it.
void UIBattleUpperInfoCtrl::Reset()
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info)
            info->ResetOvra(nullptr);
    }
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList)
        cursor->Reset(nullptr);
}

void UIBattleUpperInfoCtrl::SetEnableBtnCbAll(bool isInEnable)
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        // Panels bound to a boss are passed over, so this never gives them the hold that opens the
        // enemy detail. An unbound panel is not passed over, but SetEnableBtnCb sets no callback
        // without a unit.
        if (info && !IsBoss(info->AssignedUnit()))
            info->SetEnableBtnCb(isInEnable);
    }
}

void UIBattleUpperInfoCtrl::SetDispNoticeNumberAll(bool isOn)
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info)
            info->SetDispNoticeNumber(isOn);
    }
}

void UIBattleUpperInfoCtrl::OnChangeHp(Ref<BattleUnit> inUnit, bool isNotify)
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        // The test of inUnit matters: a null unit would otherwise equal the null of each unbound
        // panel. The two handlers below test for the same reason.
        if (info && inUnit && info->AssignedUnit() == inUnit)
            info->OnChangeHp(isNotify);
    }
}

void UIBattleUpperInfoCtrl::OnKilledUnit(Ref<BattleUnit> inKilledUnit)
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info && inKilledUnit && info->AssignedUnit() == inKilledUnit)
            info->OnKilledUnit();
    }
}

void UIBattleUpperInfoCtrl::OnUpdateTokens(Ref<BattleUnit> unit)
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info && unit && info->AssignedUnit() == unit)
            info->OnUpdateTokens();
    }
}

void UIBattleUpperInfoCtrl::UpdateSelf()
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info)
            info->UpdateSelf();
    }
    const float before = dispSelectArrowSeconds;
    dispSelectArrowSeconds = std::max(dispSelectArrowSeconds - Time::Delta(), 0.0f);
    // True on the one frame where the timer runs out. With 0.1 s left and a frame of 0.25 s, the
    // clamp gives exactly 0 and the cursors hide; on the next frame the timer was already 0 and
    // nothing happens.
    if (before > 0 && dispSelectArrowSeconds == 0)
        HideAllCursors();
}

// Hides the cursors that SetCursorObjs showed as well, not just those of the select arrow, and
// leaves their callbacks set.
void UIBattleUpperInfoCtrl::HideAllCursors()
{
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList)
        cursor->SetActive(false);
}

// Positions are updated before each sort because the comparison reads them; sorting first would
// order by the last frame's places.
void UIBattleUpperInfoCtrl::LateUpdateSelf()
{
    for (const Ref<UIBattleUpperInfo>& info : infoList) {
        if (info)
            info->LateUpdateSelf();
    }
    SortPanels();
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList)
        cursor->LateUpdateSelf();
    SortCursors();
}

void UIBattleUpperInfoCtrl::SortPanels()
{
    // Panels that compare equal keep their order, so two units at the same x in one line do not
    // swap from frame to frame.
    Util::StableSort(infoList, [](const Ref<UIBattleUpperInfo>& a, const Ref<UIBattleUpperInfo>& b) {
        bool isDecided = false;
        return CompareByUnit(a ? a->AssignedUnit() : nullptr, a ? AnchoredOf(*a) : Vector2{},
                             b ? b->AssignedUnit() : nullptr, b ? AnchoredOf(*b) : Vector2{}, isDecided);
    });
    for (int index = 0; index < InfoNum(); ++index) {
        if (infoList[index])
            infoList[index]->GetGameObject()->SetSiblingIndex(index);
    }
}

void UIBattleUpperInfoCtrl::SortCursors()
{
    Util::StableSort(cursorList, [](const Ref<UIBattleSelectCursor3>& a, const Ref<UIBattleSelectCursor3>& b) {
        bool isDecided = false;
        const int byUnit =
            CompareByUnit(a->AssignedUnit(), a->GetAnchoredPos(), b->AssignedUnit(), b->GetAnchoredPos(), isDecided);
        // A missing unit settles the order before the state does, and equal states leave it to
        // line and position.
        if (isDecided || a->State() == b->State())
            return byUnit;
        // The selected cursor draws on top whatever its line: a selected back-line cursor gives 1
        // against an unselected front-line one, where the units alone would give -1. If neither is
        // selected, the units decide.
        return a->State() == EState::Select ? 1 : b->State() == EState::Select ? -1 : byUnit;
    });
    for (int index = 0; index < CursorNum(); ++index)
        cursorList[index]->SetSiblingIndex(index);
}

void UIBattleUpperInfoCtrl::SetCursorObjs(const std::vector<Ref<BattleObject>>* targetObjs, CursorCallback inCb)
{
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList) {
        const Ref<BattleUnit> unit = cursor->AssignedUnit();
        // Cursors outside the list also lose their callbacks, so none from an earlier selection
        // stays behind.
        if (!targetObjs || !Contains(*targetObjs, unit)) {
            cursor->SetActive(false);
            cursor->SetCbPush(nullptr);
            cursor->SetCbHold(nullptr);
            continue;
        }
        cursor->SetActive(true);
        cursor->PlayState(EState::Unselect, true);
        // The callback holds the unit bound now, not the cursor's later one, so set the cursors
        // again after binding them to other units.
        cursor->SetCbPush([inCb, unit](const std::string&, const std::string&) {
            if (inCb)
                inCb(unit);
        });
        if (IsBoss(unit)) {
            cursor->SetCbHold(nullptr);
        } else {
            cursor->SetCbHold([facade = hud, unit](const std::string&) {
                if (facade && unit)
                    facade->EnemyDetail_Open(unit);
            });
        }
    }
    // The listed cursors were just set to Unselect. Forgetting the main target lets
    // SetCursorMainObj play Select again even for the same unit as before.
    curMainTarget = nullptr;
}

// Changes just the cursors concerned: going from A to B plays Unselect on A and Select on B, and a
// repeated call with B plays nothing. A target that is null or not a unit leaves the current one
// in place.
void UIBattleUpperInfoCtrl::SetCursorMainObj(Ref<BattleObject> inNextTarget)
{
    const Ref<BattleUnit> next = inNextTarget.As<BattleUnit>();
    if (!next)
        return;
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList) {
        const Ref<BattleUnit> unit = cursor->AssignedUnit();
        if (!unit)
            continue;
        if (unit == next && curMainTarget != next)
            cursor->PlayState(EState::Select, true);
        else if (unit != next && curMainTarget == unit)
            cursor->PlayState(EState::Unselect, false);
    }
    // Set after the loop, which needs the old target to find the cursor to unselect.
    curMainTarget = next;
}

// Shows the given targets as selected and starts the timer that UpdateSelf runs down. Other
// cursors, the callbacks and curMainTarget stay as they are. A time of 0 starts no countdown, so
// the timer would not hide these cursors.
void UIBattleUpperInfoCtrl::SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float inSeconds)
{
    dispSelectArrowSeconds = inSeconds;
    for (const Ref<UIBattleSelectCursor3>& cursor : cursorList) {
        if (Contains(targetObjs, cursor->AssignedUnit())) {
            cursor->SetActive(true);
            cursor->PlayState(EState::Select, true);
        }
    }
}

} // namespace VQX::Battle
