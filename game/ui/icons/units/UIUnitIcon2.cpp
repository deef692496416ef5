/*
 * Draws the newer unit icon: the card's look, its growth marks, the badges, the grey-out and the
 * uses left in the tower. A fill comes first, since `SetData` and `SetData2` wipe the badges and
 * every fill hides the use count. Badges, grey-out and tower uses are then laid on top, several of
 * them read from the `unitData` that `SetData` stored. The tower runs in steps: `SetTowerUseCount`
 * stores the counts, `SetUseCountReady` picks the mark that `OnUpdate` makes blink, and
 * `SetUseCountAfter` ends the blinking and shows one use less.
 */
#include "game/ui/icons/units/UIUnitIcon2.h"

#include "engine/base/Fault.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/UnitRows.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/units/IconTowerUses.h"
#include "game/ui/toolkit/TimeOfDay.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

#include <cmath>
#include <numbers>

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitIcon2, "VQX.UIUnitIcon2");

namespace {

// Set once as the library loads, never changed after: no state of a run.
IconTowerUsesOf installedTowerUses = nullptr;

// In the order of InfoImgIdx, from `New` on.
constexpr Badge Badges[] = {
    {BadgeSlot::Upper, 0},  {BadgeSlot::Upper, 1},  {BadgeSlot::Upper, 2},  {BadgeSlot::Upper, 3},
    {BadgeSlot::Middle, 0}, {BadgeSlot::Middle, 1}, {BadgeSlot::Middle, 2}, {BadgeSlot::Lower, 0},
    {BadgeSlot::Lower, 1},  {BadgeSlot::Lower, 2},  {BadgeSlot::Lower, 3},  {BadgeSlot::LowerThird, 0},
};

// Higher counts light all six marks and look alike.
constexpr int MostUseMarks = 6;

// One pulse a second, which never fades out altogether.
float UseMarkAlpha()
{
    constexpr int PulseMsec = 1000;
    constexpr float Faintest = 0.3f;
    // The phase comes from the clock and not from the icon, so marks on several icons pulse in
    // step. Alpha is 0.3 at the start of a second, about 0.8 after 250 ms, 1 at 500 ms, and then
    // falls back the same way.
    const float phase = static_cast<float>(TimeOfDayMsec() % PulseMsec) / PulseMsec;
    return Faintest + (1 - Faintest) * std::sin(std::numbers::pi_v<float> * phase);
}

} // namespace

void UIUnitIcon2::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    unitData = card;
    ClearCondition();
    Fill(UnitLook::Of(card));
}

void UIUnitIcon2::SetData2(const ResponseMasterDataUnitCard_Shallow* card, const ResponseMasterDataCharacter* character,
                           const ResponseUserCardData_Shallow* owned)
{
    // The other player's card is not stored: `unitData` keeps its value, and the methods that read
    // it do not see this unit.
    ClearCondition();
    if (!card || !owned || card->card_master_id.empty()) {
        Fill({});
        return;
    }
    // Full break is measured here against the row's `max_limit_break_count`, while `UnitLook::Of`
    // measures an owned card against `GetGentotsuSpecialEffectLevel`.
    Fill({.isFilled = true,
          .pictureId = card->card_picture_master_id,
          .rarity = card->rarity,
          .attribute = GameDefine::GetAttributeTypeFromString(card->unit_attribute),
          .school = character ? GameDefine::ConvAffiliationFromString(character->school_master_id)
                              : GameDefine::EAffiliation::Invalid,
          .level = owned->board_level,
          .limitBreakCount = owned->limit_break_count,
          .limitBreakMax = card->max_limit_break_count,
          .baseUpCount = owned->base_up_count,
          .isFullBreak =
              card->rarity == GameDefine::UNIT_RARITY_MAX && owned->limit_break_count >= card->max_limit_break_count});
}

void UIUnitIcon2::SetMasterData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master, bool isSimple)
{
    Awake();
    Fill(UnitLook::Of(master));
    // This has to follow `Fill`, which shows the level plate every time through `ShowLook`.
    Show(levelPlate, !isSimple);
}

void UIUnitIcon2::SetSettingIconVisible(bool isShown)
{
    isSettingIcon = isShown;
    SetBadge(InfoImgIdx::Settei, isShown);
}

void UIUnitIcon2::SetTokkou(const std::string& boostID)
{
    SetTokkou(GameManager::GetMasterData_EventBoostEffects_FramEffect(boostID));
}

void UIUnitIcon2::SetTokkou(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& boosts)
{
    // Without a stored card the badge is left as it is, neither set nor cleared.
    if (unitData)
        SetBadge(InfoImgIdx::Tokko, IsBoosted(unitData->MasterCardID(), boosts));
}

void UIUnitIcon2::setOvraBonus(int /*bonus*/)
{
    Awake();
    Show(leagueBonus, false);
}

// A card under the filter cannot be chosen: it is greyed and takes no press.
void UIUnitIcon2::SetFilterVisible(bool isGray)
{
    Awake();
    button->SetEnable(!isGray);
    SetGrayOut(isGray);
}

// The mark that says where else the card is in use, the first that holds.
void UIUnitIcon2::ShowConditionBadge(GameDefine::EIconCondition condition)
{
    using enum GameDefine::EIconCondition;
    // The order is the priority. A condition with both `Party` and `SameCard` set lights `Hensei`
    // alone, because the loop returns at the first flag that matches. `None` has no bits and
    // matches nothing.
    static constexpr std::pair<GameDefine::EIconCondition, InfoImgIdx> marks[] = {
        {Party, InfoImgIdx::Hensei},      {Append, InfoImgIdx::Hojo},     {SameChara, InfoImgIdx::SameChara},
        {SameCard, InfoImgIdx::SameCard}, {Equipment, InfoImgIdx::Soubi}, {Settei, InfoImgIdx::Settei},
    };
    for (const auto& [flag, badge] : marks) {
        if ((static_cast<int>(condition) & static_cast<int>(flag)) != 0) {
            SetBadge(badge, true);
            return;
        }
    }
}

void UIUnitIcon2::SetCondition(GameDefine::EIconCondition condition, bool isGray)
{
    Awake();
    // This clears all badges, those for new and boosted cards included, so they have to be set
    // after the condition. `ShowConditionBadge` itself takes no badge away.
    badges.Clear();
    ShowConditionBadge(condition);
    button->SetEnable(!isGray);
    SetGrayOut(isGray);
}

void UIUnitIcon2::ClearCondition()
{
    SetCondition(GameDefine::EIconCondition::None, false);
    Show(leagueBonus, false);
}

void UIUnitIcon2::SettingCondition(GameDefine::EIconConditionScene scene,
                                   const std::shared_ptr<UserUnitCardData>& /*target*/, const CheckCondition& check,
                                   bool /*gray*/)
{
    ClearCondition();
    if (!unitData)
        return;
    if (check)
        SetCondition(check(unitData), false);
    // Set after `SetCondition`, which would wipe the mark.
    SetNewIconVisible(GameManager::IsNewItem(unitData->UserCardID()));
    // The favourite in its list is greyed without a look at ownership; every other card is greyed
    // when the player does not have it.
    if (scene == GameDefine::EIconConditionScene::FavoriteList && unitData->IsFavorite())
        SetFavorite(true);
    else
        SetGrayOut(!unitData->isHaveCard());
}

void UIUnitIcon2::SetFavorite(bool isFavorite)
{
    // Uses the same badge as `SetSettingIconVisible`, but leaves `isSettingIcon` alone.
    SetBadge(InfoImgIdx::Settei, isFavorite);
    SetGrayOut(isFavorite);
}

void UIUnitIcon2::SetUseCountReady()
{
    // Picks the last lit mark: with 3 uses left it is index 2, with 9 left it is index 5, as no
    // more than six are lit. `HasUseToSpend` guarantees at least one use, so the index cannot fall
    // below 0.
    if (HasUseToSpend())
        blinkingUseMark = ElementOrEmpty(useMarks, std::min(towerCountLeft, MostUseMarks) - 1);
}

void UIUnitIcon2::SetUseCountAfter()
{
    // Dropped before the marks are redrawn, or `OnUpdate` would go on changing the alpha that
    // `ShowUseCount` sets back to 1.
    blinkingUseMark = nullptr;
    // `towerCountLeft` itself is not lowered, so a second call shows the same number. From 3 the
    // icon goes to 2 marks; from 9 it still shows six.
    if (HasUseToSpend())
        ShowUseCount(towerCountLeft - 1);
}

void UIUnitIcon2::BindParts()
{
    UnitIconBase::BindParts();
    for (const char* path : {"Base/Base_OverLimit_A", "Frame_Overlimit_mask", "Frame_Overlimit_glow"})
        fullBreakFrame.push_back(FindHidden(*gfx, path));
    badges.Bind(*gfx);
    leagueBonus = FindHidden(*gfx, "Announce_Lower2", Part::Optional);
    BindGrowthMarks();
    BindUseCount();
}

void UIUnitIcon2::BindGrowthMarks()
{
    // Must be set before `drawerAt` is called, which registers each drawer with it. Both drawers
    // join this one switch, and that lets them take turns.
    fadeSwitch = GetGameObject()->GetOrAddComponent<FadeSwitchCanvasGroupController>();
    const auto drawerAt = [this](std::string_view path) {
        const Ref<GameObject> top = FindHidden(*gfx, path);
        return Drawer{top, fadeSwitch->AddCanvasGroup(0, top, false)};
    };
    limitBreakDrawer = drawerAt("Overlimit");
    limitBreakDigit = FindOrAdd<UINumberTextureSingle>(gfx, "Overlimit/ImageText_Num");
    limitBreakMaxMark = FindPart(*gfx, "Overlimit/ImageText_Max");
    baseUpDrawer = drawerAt("Baseup");
    baseUpMarks = MarkRow::ChildrenOf(FindPart(*gfx, "Baseup/Contents"));
}

void UIUnitIcon2::BindUseCount()
{
    useCountTop = FindHidden(*gfx, "ICN_Credit");
    FindHidden(*gfx, "ICN_Credit/Image_Credit", Part::Optional);
    useMarkRoot = FindPart(*gfx, "ICN_Credit/Credit");
    // The child count is just the upper bound for the numbers tried. A number that yields no image
    // is skipped, so `useMarks` has no empty entries but may be shorter than the child count.
    for (int index = 0; useMarkRoot && index < useMarkRoot->ChildCount(); ++index) {
        if (const auto mark = FindOrAdd<ImageAssetController>(useMarkRoot, fmt::format("Image_Credit_{}", index)))
            useMarks.push_back(mark);
    }
}

void UIUnitIcon2::OnUpdate()
{
    if (blinkingUseMark)
        blinkingUseMark->SetAlpha(UseMarkAlpha());
}

void UIUnitIcon2::Fill(const UnitLook& look)
{
    RentCardPicture(CardKind::Unit, look.pictureId);
    for (const Ref<GameObject>& part : fullBreakFrame)
        Show(part, look.isFullBreak);

    // At the maximum the max mark takes the digit's place: 3 of 5 shows the digit, 5 of 5 the
    // mark. An empty look has 0 of 0 and counts as maximum too, but its drawer is hidden because
    // the count is 0.
    const bool isLimitMax = look.limitBreakCount >= look.limitBreakMax;
    ShowDrawer(limitBreakDrawer, look.limitBreakCount > 0);
    Show(limitBreakMaxMark, isLimitMax);
    Show(limitBreakDigit, !isLimitMax);
    if (limitBreakDigit)
        limitBreakDigit->SetNum(look.limitBreakCount);

    ShowDrawer(baseUpDrawer, look.baseUpCount > 0);
    baseUpMarks.ShowFirst(std::min(look.baseUpCount, GameDefine::BASE_UP_MAX_UNIT));
    // A negative count hides the whole display, so `SetTowerUseCount` has to come after the fill.
    ShowUseCount(-1);
    ShowLook(look);
}

void UIUnitIcon2::ShowDrawer(const Drawer& drawer, bool isShown) const
{
    if (!drawer.top)
        return;
    drawer.top->SetActive(isShown);
    // The switch is told as well, so that its turns match which drawers are active.
    fadeSwitch->SetActiveFade(drawer.turn, isShown);
}

void UIUnitIcon2::ShowUseCount(int count)
{
    // Below 0 all of it is hidden; at 0 the top stays without marks; 4 lights the first four, and
    // 8 lights six.
    Show(useCountTop, count >= 0);
    Show(useMarkRoot, count > 0);
    if (count <= 0)
        return;
    for (int index = 0; index < std::ssize(useMarks); ++index) {
        useMarks[index]->SetActive(index < std::min(count, MostUseMarks));
        // Undoes the alpha that blinking may have left on a mark.
        useMarks[index]->SetAlpha(1);
    }
}

bool UIUnitIcon2::HasUseToSpend() const
{
    return unitData && towerUseCount > 0 && towerCountLeft > 0;
}

void UIUnitIcon2::SetBadge(InfoImgIdx badge, bool isShown)
{
    Awake();
    // The table begins at `New`, so the index is shifted by its value: `Settei` is 5 and `New` is
    // 1, which gives entry 4, the first of the middle slot. `None` would give -1 and must not be
    // passed.
    badges.Set(Badges[static_cast<int>(badge) - static_cast<int>(InfoImgIdx::New)], isShown);
}

void InstallIconTowerUses(IconTowerUsesOf reader)
{
    installedTowerUses = reader;
}

bool UIUnitIcon2::SetTowerUseCount(const Menu::SMenuPartySettings& settings)
{
    Awake();
    // Without a stored card or an installed reader the counts are the defaults of `IconTowerUses`.
    // A missing card is accepted quietly, a missing reader is reported as a fault.
    IconTowerUses uses;
    if (unitData && installedTowerUses)
        uses = installedTowerUses(settings, unitData->MasterCardID());
    else if (!installedTowerUses)
        Engine::ReportFault("The unit icons' tower counts are not installed");
    towerUseCount = uses.useCount;
    towerCountLeft = uses.countLeft;
    ShowUseCount(towerCountLeft);
    // With a floor of 2, one use left gives true and two give false. A negative count left means
    // that this is no tower view, and gives false whatever the floor.
    return IsTowerView() && IsTowerNotUse();
}

} // namespace VQX
