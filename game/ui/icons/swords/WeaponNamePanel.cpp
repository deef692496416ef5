/*
 * Binds and fills the name, rarity marks and experience gauge of a sword's head, and works out
 * where an amount of experience puts the sword. `BindPanel` finds the widgets, and `ShowSword` or
 * `ShowMaster` then resets them for new data. `ShowSword` keeps the sword in `itemData`, from
 * which `CurrentProgress` and `Preview` calculate; `ShowMaster` clears it, so no preview is
 * possible after it. The gauge setters do nothing when the head has no gauge.
 */
#include "game/ui/icons/swords/WeaponNamePanel.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/toolkit/gauges/GaugeController.h"

namespace VQX {

using namespace Parts;

void WeaponNamePanel::BindPanel(std::string_view namePath, std::string_view levelCaptionPath)
{
    nameText = FindOrAdd<TextController>(*this, namePath);
    expGauge = FindOrAdd<GaugeController>(*this, "Asset_exp/Gauge_exp");
    expText = FindOrAdd<TextController>(*this, "Asset_exp/Text_exp");
    icon = FindOrAdd<UIWeaponIcon2>(*this, "Resize_Asset_supportIcon/Asset_Mirdal2", Part::Optional);
    rarities = MarkRow::Numbered(*this, "Icon_Rarity", 1, GameDefine::WEAPON_RARITY_MAX);
    // No mark is lit until a sword or a master row is shown.
    rarities.ShowFirst(0);
    if (HasMenuTexts())
        Write(FindOrAdd<TextController>(*this, levelCaptionPath), MenuText("LB_WEAPON_LEVEL_NAME"));
}

std::shared_ptr<MASTER_DATA_WEAPON> WeaponNamePanel::ShowSword(const std::shared_ptr<UserWeaponData>& sword)
{
    Awake();
    // The level table is only on the game's own row.
    if (const auto master = sword ? GameManager::GetMasterData_Weapon(sword->MasterWeaponID()) : nullptr)
        sword->SetMasterData(master);
    if (icon)
        icon->SetData(sword);
    // Read again after the swap above. When the lookup finds no row, this is the one that the
    // sword already carried.
    const auto master = sword ? sword->readMasterWeapon : nullptr;
    // A sword without a master row is dropped, because `CurrentProgress` reads the row unchecked.
    itemData = master ? sword : nullptr;
    ShowHead(master);
    return master;
}

std::shared_ptr<MASTER_DATA_WEAPON> WeaponNamePanel::ShowMaster(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    Awake();
    itemData = nullptr;
    if (icon)
        icon->SetMasterData(master);
    ShowHead(master);
    return master;
}

// Call this only after `ShowSword` has returned a row, as neither the sword nor its master is
// checked here. A next-level value of 0 marks the top level.
WeaponNamePanel::Progress WeaponNamePanel::CurrentProgress() const
{
    const int nextLevelExp = itemData->NextLevelExp_FromMaster();
    return {.level = itemData->Level(),
            .total = itemData->Exp(),
            .levelExp = itemData->readMasterWeapon->GetNeedLevelUpExp_FromLevelTable(itemData->Level()),
            .nextLevelExp = nextLevelExp,
            .isMax = nextLevelExp == 0};
}

// The sword itself is not changed, so previews do not add up: with 120 experience, adding 50 and
// then 80 gives totals of 170 and 200, not 250. The level is looked up from the total, so one
// preview can pass several levels.
std::optional<WeaponNamePanel::Progress> WeaponNamePanel::Preview(int addExp) const
{
    if (!itemData || !itemData->readMasterWeapon)
        return std::nullopt;
    const MASTER_DATA_WEAPON& master = *itemData->readMasterWeapon;
    const int total = itemData->Exp() + addExp;
    const int level = master.GetExpToLevel(total);
    return Progress{.level = level,
                    .total = total,
                    .levelExp = master.GetNeedLevelUpExp_FromLevelTable(level),
                    .nextLevelExp = master.GetNeedLevelUpExp_FromLevelTable(level + 1),
                    .isMax = level >= master.ReinforceMaxLevel()};
}

void WeaponNamePanel::SetGauge(float ratio) const
{
    if (expGauge)
        expGauge->SetRatio(ratio);
}

void WeaponNamePanel::SetGaugeToExp(int total) const
{
    // This takes a total, not a ratio, and relies on the range list that `ShowHead` gave the
    // gauge.
    if (expGauge)
        expGauge->SetRatioEx(static_cast<float>(total));
}

void WeaponNamePanel::ShowHead(const std::shared_ptr<MASTER_DATA_WEAPON>& master) const
{
    Write(nameText, master ? master->WeaponName() : "");
    // The marks count from 0, so a rarity of 3 lights index 2; without a master the index is -1.
    rarities.ShowOnly(master ? master->Rarity() - 1 : -1);
    Write(expText, Dash);
    if (!expGauge)
        return;
    // Both bars go back to 0, so that no preview of the previous sword stays on the gauge.
    expGauge->SetRatio(0);
    expGauge->SetSubRatio(0);
    if (master)
        expGauge->SetRangeList(GameManager::GetMasterSack().GetWeaponLevelExpList(master->Rarity()));
}

} // namespace VQX
