/*
 * Runs the panel that floats over one opposing unit, from finding its parts to placing it on the
 * canvas. Init runs once and looks up the parts; ResetOvra then binds a unit, and later calls read
 * HP, waits and buffs from that bound unit. Each frame UpdateSelf decides whether the panel shows
 * and refreshes gauge and icons, then LateUpdateSelf moves it to the unit's projected point. Parts
 * that the template lacks stay null and are tested before use. The countdown classes turn a number
 * into one of four sizes, larger as the number falls.
 */
#include "game/battle/hud/upper/UIBattleUpperInfo.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudProjection.h"
#include "game/battle/hud/details/UIBattleBDIcon.h"
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/hud/widgets/UIBattleSimpleHPGauge.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattleUpperInfo, "VQX.Battle.UI.UIBattleUpperInfo");
VQX_COMPONENT(UIRaidBattleUpperInfo, "VQX.Battle.UI.UIRaidBattleUpperInfo");

namespace {

using NoticeNumberItem = UIBattleUpperInfo::NoticeItem::NoticeNumberItem;
using NumSize = NoticeNumberItem::NumSize;

// With all three children present, entry 0 shows wait slot 0, entry 1 slot 1 and entry 2 slot 2.
constexpr const char* NoticePaths[] = {"Asset_noticeNumber1", "Asset_noticeNumber1 (1)", "Asset_noticeNumber1 (2)"};
// Indexed by NumSize, so the order must stay S, M, L, XL; swapped entries would show a number at
// the wrong size.
constexpr const char* SizePaths[] = {"anim_notice_s", "anim_notice_m", "anim_notice_l", "anim_notice_xl"};
// Entry 0 becomes the buff icon and entry 1 the debuff icon, because _updateBDIcon fills them by
// index.
constexpr const char* BDIconPaths[] = {"Asset_bd_icon", "Asset_bd_icon (1)"};
// A negative value hides a countdown, whereas 0 is a real wait and shows.
constexpr int NoValue = -1;

// The paths are relative to the object of that size. XL and L have two number images, and SetValue
// writes the same number into both.
std::vector<const char*> DigitPathsOf(NumSize size)
{
    switch (size) {
    case NumSize::XL:
    case NumSize::L:
        return {"ImageText_notice_l/ImageText_noticeNumber00", "ImageText_notice_l/ImageText_noticeNumber02"};
    case NumSize::M:
        return {"ImageText_notice_l/ImageText_noticeNumber02"};
    case NumSize::S:
        return {"ImageText_notice_s/ImageText_noticeNumber03"};
    case NumSize::Num:
        break;
    }
    return {};
}

} // namespace

NoticeNumberItem::NoticeNumberItem(Ref<GameObject> top) : topGO(top)
{
    for (int size = 0; size < static_cast<int>(NumSize::Num); ++size) {
        numGOList[size] = topGO->Find(SizePaths[size]);
        // A missing size keeps a null object and an empty digit list, which SetValue and ShownSize
        // pass over.
        if (!numGOList[size])
            continue;
        numAnimators[size] = numGOList[size]->GetComponent<Animator>();
        for (const char* path : DigitPathsOf(static_cast<NumSize>(size))) {
            if (const Ref<UINumberTextureSingle> digit = FindOrAdd<UINumberTextureSingle>(*numGOList[size], path))
                numbers[size].push_back(digit);
        }
    }
}

// The shorter the wait, the larger the number: 0 and 1 give XL, 2 gives L, 3 gives M, and 4 or
// more gives S. A negative value would give XL too, but SetValue returns before asking.
NumSize NoticeNumberItem::SizeOf(int value)
{
    if (value < 2)
        return NumSize::XL;
    if (value == 2)
        return NumSize::L;
    if (value == 3)
        return NumSize::M;
    return NumSize::S;
}

// Reads the size back from the objects; Num means that none is on. SetValue leaves the size
// objects alone for a negative value, so the last size can still be reported while the countdown
// is hidden.
NumSize NoticeNumberItem::ShownSize() const
{
    for (int size = 0; size < static_cast<int>(NumSize::Num); ++size) {
        if (numGOList[size] && numGOList[size]->IsActiveSelf())
            return static_cast<NumSize>(size);
    }
    return NumSize::Num;
}

void NoticeNumberItem::SetValue(int value)
{
    topGO->SetActive(value >= 0);
    if (value < 0)
        return;
    // For a value of 3 this is M, index 1: that object goes on, the other three go off, and 3 is
    // written to M's number image.
    const int shown = static_cast<int>(SizeOf(value));
    for (int size = 0; size < static_cast<int>(NumSize::Num); ++size) {
        if (numGOList[size])
            numGOList[size]->SetActive(size == shown);
    }
    for (const Ref<UINumberTextureSingle>& digit : numbers[shown])
        digit->SetNum(value);
}

UIBattleUpperInfo::NoticeItem::NoticeItem(Ref<GameObject> top) : topGO(top)
{
    for (const char* path : NoticePaths) {
        if (const Ref<GameObject> item = topGO->Find(path))
            noticeNumber.emplace_back(item);
        else
            Log::Error("not exist child.{0}", path);
    }
}

// The group shows if at least one wait is set. With {-1, 2, -1} the group and its second number
// show, at size L, while the first and third hide. At most three items exist, so the index stays
// inside the array.
void UIBattleUpperInfo::NoticeItem::SetValues(const std::array<int, 3>& values)
{
    topGO->SetActive(std::ranges::any_of(values, [](int value) { return value >= 0; }));
    for (std::size_t index = 0; index < noticeNumber.size(); ++index)
        noticeNumber[index].SetValue(values[index]);
}

void UIBattleUpperInfo::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    // Init reads this once to pick the gauge. Changing it later swaps no gauge, yet IsGaugeDead
    // would then look at the one that was never made.
    FIELDS(fields, m_bUseBossGauge);
}

void UIBattleUpperInfo::OnCreate()
{
    Init();
}

Ref<UIBattleBDIcon> UIBattleUpperInfo::BDIcon(int index) const
{
    return index >= 0 && index < static_cast<int>(bdIconList.size()) ? bdIconList[index] : nullptr;
}

void UIBattleUpperInfo::Init()
{
    // OnCreate, ResetOvra and the controller all call this, in whatever order they come. The flag
    // is set before the work, so a repeated call returns at once and leaves the bound state as it
    // is.
    if (std::exchange(isInit, true))
        return;
    topGO = GetGameObject();
    buttonCtrl = topGO->GetOrAddComponent<ButtonController>();
    buttonCtrl->SetEnable(true);
    // One kind of gauge is made and the pointer to the other stays null, which is why later code
    // tests both.
    if (m_bUseBossGauge) {
        hpBossGauge = topGO->GetOrAddComponent<UIBattleMultiHPGauge>();
        hpBossGauge->Init();
        hpBossGauge->SetActive(true);
    } else {
        hpGauge = FindOrAdd<UIBattleSimpleHPGauge>(*topGO, "Asset_popHpGauge");
        if (hpGauge) {
            hpGauge->Init();
            hpGauge->SetActive(true);
        }
    }
    limitBreak_Icon = topGO->Find("Asset_limitBreak_icon");
    if (limitBreak_Icon)
        limitBreak_Icon->SetActive(false);
    if (const Ref<GameObject> notices = topGO->Find("NoticeNumber"))
        noticeNumber = std::make_unique<NoticeItem>(notices);
    for (std::size_t index = 0; index < bdIconList.size(); ++index) {
        bdIconList[index] = FindOrAdd<UIBattleBDIcon>(*topGO, BDIconPaths[index], Part::Optional);
        if (!bdIconList[index])
            continue;
        bdIconList[index]->Init();
        bdIconList[index]->funcGetResourceImagePrefab = [](const std::string& name) { return HudLinks::Image(name); };
    }
    ShowGauge(false);
    if (noticeNumber)
        noticeNumber->topGO->SetActive(false);
    SetBDIconsShown(false);
    ShowGauge(true);
    SetEnableBtnCb(false);
}

void UIBattleUpperInfo::SetActive(bool isOn)
{
    if (topGO)
        topGO->SetActive(isOn);
}

// Calls Init itself, so it may be the first call on a panel. A null unit unbinds: the gauge keeps
// its last values, but IsDispCheck then hides the panel. Countdowns are cleared in both cases and
// wait for SetDispNoticeNumber(true).
void UIBattleUpperInfo::ResetOvra(Ref<BattleUnit> unit)
{
    Init();
    assignedUnit = unit;
    if (unit) {
        if (hpGauge) {
            hpGauge->SetHp(unit->NowHp(), unit->Life(), true);
            hpGauge->SetAttrib(static_cast<int>(unit->AttributeType()));
        }
        if (hpBossGauge) {
            hpBossGauge->SetHp(unit->NowHp(), unit->Life(), true);
            hpBossGauge->SetAttrib(static_cast<int>(unit->AttributeType()));
        }
        if (limitBreak_Icon)
            limitBreak_Icon->SetActive(unit->isOvraRare4LimitBreakMAX());
    }
    SetDispNoticeNumber(false);
}

// A missing gauge counts as dead, so UpdateSelf keeps a panel without one hidden.
bool UIBattleUpperInfo::IsGaugeDead() const
{
    if (m_bUseBossGauge)
        return !hpBossGauge || hpBossGauge->IsDead();
    return !hpGauge || hpGauge->IsDead();
}

void UIBattleUpperInfo::ShowGauge(bool isOn)
{
    if (hpGauge)
        hpGauge->SetActive(isOn);
    if (hpBossGauge)
        hpBossGauge->SetActive(isOn);
}

// The unit's own death is not tested here; the gauge decides, so a killed unit's panel can stay
// until the gauge reports dead. Without a HUD the answer is false.
bool UIBattleUpperInfo::IsDispCheck() const
{
    const BattleUICtrl* facade = hud.Get();
    if (!facade || facade->IsDispOffAllPop() || !assignedUnit || !assignedUnit->IsDisp())
        return false;
    return !IsGaugeDead();
}

void UIBattleUpperInfo::UpdateSelf()
{
    const bool isDisp = IsDispCheck();
    SetActive(isDisp);
    // The gauge is updated even while the panel is hidden, since IsDispCheck depends on its state.
    if (hpGauge)
        hpGauge->UpdateSelf();
    if (hpBossGauge)
        hpBossGauge->UpdateSelf();
    // Must run before isPrevDisp is overwritten: it compares both to find the frame on which the
    // panel appears.
    _updateBDIcon(isDisp);
    isPrevDisp = isDisp;
}

void UIBattleUpperInfo::LateUpdateSelf()
{
    if (!assignedUnit || !topGO)
        return;
    Vector3 local;
    // If no point can be given, the panel keeps its last place. Otherwise x and y follow the unit
    // and z is kept.
    if (HudProjection::UnitPointOnCanvas(local, *assignedUnit, HudProjection::EUnitPoint::Info, *topGO)) {
        const Ref<Transform> transform = topGO->GetTransform();
        const Vector3 now = transform->LocalPosition();
        transform->SetLocalPosition({local.x, local.y, now.z});
    }
}

void UIBattleUpperInfo::SetBDIconsShown(bool isOn)
{
    for (const Ref<UIBattleBDIcon>& icon : bdIconList) {
        if (icon)
            icon->SetActive(isOn);
    }
}

void UIBattleUpperInfo::_updateBDIcon(bool isDisp)
{
    if (!isDisp) {
        SetBDIconsShown(false);
        return;
    }
    if (!isPrevDisp)
        SetBDIconsShown(true);
    // On the frame the panel appears the argument is true, on later shown frames false. When
    // Update returns false the icons keep what they show.
    if (!bdInfo.Update(!isPrevDisp))
        return;
    const UIBattleBDInfo::Shown shown = bdInfo.GetDispBuffDebuff();
    if (bdIconList[0])
        bdIconList[0]->SetIcon(BattleUICtrl::GetBDIconName(shown.buffType), shown.buffLevel);
    if (bdIconList[1])
        bdIconList[1]->SetIcon(BattleUICtrl::GetBDIconName(shown.debuffType), shown.debuffLevel);
}

void UIBattleUpperInfo::OnUpdateTokens()
{
    if (assignedUnit)
        bdInfo.UpdateTokens(*assignedUnit);
}

void UIBattleUpperInfo::SetDispNoticeNumber(bool isOn)
{
    std::array<int, 3> values{NoValue, NoValue, NoValue};
    // Without a living unit that has an AI the three values stay at NoValue, which hides the whole
    // group.
    if (isOn && assignedUnit && !assignedUnit->IsDead() && assignedUnit->AICtrl()) {
        for (int slot = 0; slot < static_cast<int>(values.size()); ++slot)
            values[slot] = assignedUnit->AICtrl()->GetWaitCounter(slot);
    }
    SetNoticeValues(values);
}

void UIBattleUpperInfo::SetNoticeValues(const std::array<int, 3>& values)
{
    if (!noticeNumber)
        return;
    // The stored copy changes only when the countdown objects exist; otherwise NoticeNumberValue
    // stays at its initial -1 entries.
    std::ranges::copy(values, noticeNumberValue.begin());
    noticeNumber->SetValues(values);
}

// The unit is checked at the time of this call, so call it again after binding another unit or
// after a death. The callback itself reads assignedUnit when the hold happens, not when it is set.
void UIBattleUpperInfo::SetEnableBtnCb(bool isInEnable)
{
    if (!buttonCtrl)
        return;
    if (isInEnable && assignedUnit && !assignedUnit->IsDead()) {
        buttonCtrl->SetHoldStartCallback(Bind(this, &UIBattleUpperInfo::OpenEnemyDetail));
    } else {
        buttonCtrl->SetHoldStartCallback(nullptr);
    }
    buttonCtrl->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    buttonCtrl->SetHoldStartTime(HoldStartSeconds);
}

void UIBattleUpperInfo::OpenEnemyDetail()
{
    if (BattleUICtrl* facade = hud.Get(); facade && assignedUnit)
        facade->EnemyDetail_Open(assignedUnit);
}

// Passes false to SetHp where ResetOvra passes true, so a change in battle is told apart from a
// fresh binding. The break display is refreshed for the boss gauge alone.
void UIBattleUpperInfo::OnChangeHp(bool /*isNotify*/)
{
    if (!assignedUnit)
        return;
    if (hpBossGauge) {
        hpBossGauge->SetHp(assignedUnit->NowHp(), assignedUnit->Life(), false);
        HudLinks::UpdateBreakShown();
    } else if (hpGauge) {
        hpGauge->SetHp(assignedUnit->NowHp(), assignedUnit->Life(), false);
    }
}

void UIBattleUpperInfo::OnKilledUnit()
{
    // The next frame shows it again while its gauge still drains.
    SetActive(false);
}

} // namespace VQX::Battle
