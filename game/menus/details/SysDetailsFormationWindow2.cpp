/*
 * Fills the details window of a formation in one of three ways: one known only from the master
 * data at its first level, an owned one at its present level, or an owned one before and after it
 * has grown. Set chooses the way, and each fills a row per panel through FormationItem and then
 * the level and gauge through ShowLevel, before the window opens. A missing master row ends the
 * window without opening it.
 */
#include "game/menus/details/SysDetailsFormationWindow2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

using Effect = std::shared_ptr<MASTER_DATA_FORMATION_EFFECT>;
using GameDefine::FORMATION_PANEL_NUM;
using GameDefine::PARTY_USER_UNIT_MAX;

constexpr int FirstLevel = 1;

// The values go to SetImage as indices, so their order has to match the images of the title part.
enum TitleImage { DetailsTitle, ResultTitle };

// Value holds for the first level and each further level adds LevelAddValue: 10 with 2 per level
// gives 10 + 2 * 4 = 18 at level 5.
int ValueAt(const MASTER_DATA_FORMATION_EFFECT& effect, int level)
{
    return effect.Value() + effect.LevelAddValue() * (level - FirstLevel);
}

} // namespace

VQX_COMPONENT(SysDetailsFormationWindow2, "VQX.Menu.SysDetailsFormationWindow2");

// One row of the list. Two parts are called Text_label: the one under Labels shows the parameter's
// name, the other its value.
class SysDetailsFormationWindow2::FormationItem {
public:
    explicit FormationItem(const GameObject& row)
        : icon(row.Find<ImageAssetController>("Labels/ICN_04_PRM")),
          name(row.Find<TextController>("Labels/Text_label")), value(row.Find<TextController>("Text_label"))
    {}

    void SetData(const Effect& effect, int level) const
    {
        ShowParameter(effect);
        if (!HasValue(effect))
            return;
        const int amount = ValueAt(*effect, level);
        // A minus sign comes with the number itself, so only a plus is added: 18 shows as +18, -4
        // as -4 and 0 as 0.
        value->SetText(fmt::format("{}{}", amount > 0 ? "+" : "", amount));
    }

    // Compares with the level just below.
    void SetUpData(const Effect& effect, int level) const
    {
        ShowParameter(effect);
        if (HasValue(effect))
            value->SetDiffernceParam(ValueAt(*effect, level - 1), ValueAt(*effect, level), true);
    }

private:
    // The null test has to come first. An effect of PRM_NONE keeps its icon and name but shows no
    // value.
    static bool HasValue(const Effect& effect)
    {
        return effect && effect->ApplicationParam() != GameDefine::EUnitParameterType::PRM_NONE;
    }

    // Also empties the value, which may still be alternating from an earlier comparison.
    void ShowParameter(const Effect& effect) const
    {
        icon->SetEnable(effect != nullptr);
        if (effect)
            icon->SetImage(GameManager::GetUnitParameterTypeIconImage(effect->ApplicationParam()));
        name->SetText(effect ? GameManager::GetUnitParameterTypeName(effect->ApplicationParam()) : "-");
        value->ClearSwitch();
        value->SetTextColorDefault();
        value->SetText("");
    }

    Ref<ImageAssetController> icon;
    Ref<TextController> name;
    Ref<TextController> value;
};

void SysDetailsFormationWindow2::Set(Settings settings)
{
    Prepare(std::move(settings.endCallback));
    // masterData wins over data when both are given, and the window then shows the formation as
    // unowned, even with dataAfter set.
    const std::shared_ptr<UserFormationData> owned = settings.masterData ? nullptr : settings.data;
    const auto master = owned ? GameManager::GetMasterData_Formation(owned->FormationMasterID()) : settings.masterData;
    if (!master) {
        End();
        return;
    }

    ShowHead(master, owned && settings.dataAfter);
    if (!owned)
        ShowUnowned(*master);
    else if (settings.dataAfter)
        ShowGrowth(*owned, *settings.dataAfter, master->Rarity());
    else
        ShowOwned(*owned, master->Rarity());
    Open();
}

// The rows are in pairs: each unit's front place, then her back place.
SysDetailsFormationWindow2::FormationItem SysDetailsFormationWindow2::ItemOf(int panel) const
{
    // With, say, five units, panels 0 to 4 are the front places and 5 to 9 the back ones: panel 1
    // goes to row 2, and panel 6, the same unit's back place, to row 3. Row 0 has no number in its
    // part's name.
    const int row = panel / PARTY_USER_UNIT_MAX + panel % PARTY_USER_UNIT_MAX * 2;
    const std::string name = row == 0 ? "Asset_formationEffect" : fmt::format("Asset_formationEffect ({})", row);
    return FormationItem(*FindPart("Asset_data/Asset_formation/Contents")->Find(name));
}

void SysDetailsFormationWindow2::ShowHead(const std::shared_ptr<MASTER_DATA_FORMATION>& master, bool isComparison) const
{
    FindPart<ImageAssetController>(TitleImagePath)->SetImage(isComparison ? ResultTitle : DetailsTitle);
    FindPart<UIIconLoader>("ReSize_ItemIcon_Item/UI_Icon_Loader")->CreateIcon_Formation(master);
    SetPartText("Asset_name/Text_Name", master->FormationName());
}

void SysDetailsFormationWindow2::ShowLevel(int levelBefore, int level, int exp, int rarity) const
{
    const MasterSack& masters = GameManager::GetMasterSack();
    // Equal levels hide the level-up animation, which is why the two views without growth pass the
    // same level twice.
    FindPart("anim_ResultStateTitle_LevelUp")->SetActive(levelBefore < level);
    FindPart<TextEx>("Asset_name/ValueObj_WithImage/leftValue")->SetDiffernceParam(levelBefore, level);
    FindPart<TextEx>("Asset_name/ValueObj_WithImage/rightValue")
        ->SetBodyText(std::to_string(masters.FormationLevelMax(rarity)));

    const Ref<GaugeController> gauge = FindPart<GaugeController>("Asset_name/Asset_exp/Gauge_exp");
    // The bounds of the levels depend on the rarity and are set before the experience, which goes
    // in as an amount.
    gauge->SetRangeList(masters.GetFormationLevelExpList(rarity));
    gauge->SetRatioEx(static_cast<float>(exp));
}

void SysDetailsFormationWindow2::ShowUnowned(const MASTER_DATA_FORMATION& master) const
{
    for (int panel = 0; panel < FORMATION_PANEL_NUM; panel++)
        ItemOf(panel).SetData(master.GetExpEffectMaster(panel), FirstLevel);
    ShowLevel(FirstLevel, FirstLevel, 0, master.Rarity());
}

void SysDetailsFormationWindow2::ShowOwned(const UserFormationData& formation, int rarity) const
{
    for (int panel = 0; panel < FORMATION_PANEL_NUM; panel++)
        ItemOf(panel).SetData(formation.GetReadMasterDataFormationEffect(panel), formation.Level());
    ShowLevel(formation.Level(), formation.Level(), formation.Exp(), rarity);
    // The formation is no longer new once this view is shown; the growth view leaves its mark
    // alone.
    GameManager::RemoveNewItem(formation.UserFormationID());
}

void SysDetailsFormationWindow2::ShowGrowth(const UserFormationData& before, const UserFormationData& after,
                                            int rarity) const
{
    // Effects and experience come from `after`; `before` gives only the level to start from.
    for (int panel = 0; panel < FORMATION_PANEL_NUM; panel++)
        ItemOf(panel).SetUpData(after.GetReadMasterDataFormationEffect(panel), after.Level());
    ShowLevel(before.Level(), after.Level(), after.Exp(), rarity);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsFormationWindow(Menu::SysDetailsFormationWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsFormationWindow2>(Menu::ESysWindowType::DetailsFormation, std::move(settings),
                                                       isCached);
}

} // namespace VQX::GameManager
