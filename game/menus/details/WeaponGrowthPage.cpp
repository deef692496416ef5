/*
 * Turns the release parameters of a sword into a table with pages of ten levels. BindParts clones
 * the rows and their slots once, SetData groups the gains by level and picks the first page to
 * show, and ShowPage fills the same rows again for each page. Since rows are reused, each filling
 * has to set or hide whatever the previous page left in them. The arrow buttons go through
 * ShowPage as well, which keeps the page within range.
 */
#include "game/menus/details/WeaponGrowthPage.h"

#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

using GameDefine::EUnitParameterType;
using Gain = MASTER_DATA_WEAPON::SReleaseParameter;

constexpr Color ReachedColor = {1, 240 / 255.f, 144 / 255.f, 1};
constexpr Color UnreachedColor = {240 / 255.f, 240 / 255.f, 240 / 255.f, 1};

// In the order of the parameters. The first also serves for those beyond the last.
constexpr std::array ParameterTextIds = {
    "CMN_REFINEMENT_TYPE_HP",  "CMN_REFINEMENT_TYPE_OFF", "CMN_REFINEMENT_TYPE_DEF", "CMN_REFINEMENT_TYPE_PHY",
    "CMN_REFINEMENT_TYPE_MEN", "CMN_REFINEMENT_TYPE_AGI", "CMN_REFINEMENT_TYPE_CON", "CMN_REFINEMENT_TYPE_DGE",
    "CMN_REFINEMENT_TYPE_CRI", "CMN_REFINEMENT_TYPE_LS",
};

std::string ParameterName(EUnitParameterType type)
{
    // In an unsigned type a negative value would become a huge one, so the single comparison below
    // covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return GameManager::GetResidentText(ParameterTextIds[index < ParameterTextIds.size() ? index : 0]);
}

void AddGain(std::vector<Gain>& gains, const Gain& gain)
{
    // Only attack is merged; a repeated gain of another type gets an entry of its own. Attack 5,
    // HP 10 and attack 3 at one level become attack 8 and HP 10.
    const auto attack = std::ranges::find(gains, EUnitParameterType::PRM_OFF, &Gain::paramType);
    if (gain.paramType == EUnitParameterType::PRM_OFF && attack != gains.end())
        attack->value += gain.value;
    else
        gains.push_back(gain);
}

void ShowGain(const GameObject& slot, const Gain& gain)
{
    slot.Find<ImageAssetController>("Image_Icon")->SetImage(GameManager::GetUnitParameterTypeIconImage(gain.paramType));
    slot.Find<TextController>("Text_PRM")->SetText(ParameterName(gain.paramType));
    slot.Find<TextController>("Text_Plus")->SetText("＋");
    slot.Find<TextController>("Text_Number")->SetText(std::to_string(gain.value));
}

void ShowMark(const Ref<TextController>& mark, std::string_view textId, bool isShown)
{
    mark->SetText(MenuText(textId));
    // Without a menu scene the mark stays off, whatever the sword gains.
    mark->SetEnable(isShown && MenuSceneCtrl::Instance());
}

} // namespace

VQX_COMPONENT(WeaponGrowthPage, "VQX.Menu.WeaponGrowthPage");

std::vector<GrowthLevel> GroupByLevel(const std::vector<Gain>& parameters)
{
    std::vector<GrowthLevel> levels;
    for (const Gain& gain : parameters) {
        // The search covers all levels found so far, so rows of one level needn't be adjacent:
        // release levels 2, 3, 2 give two entries, 2 with two rows' gains and then 3.
        const auto level = std::ranges::find(levels, gain.releaseLevel, &GrowthLevel::releaseLevel);
        if (level == levels.end())
            levels.push_back({.releaseLevel = gain.releaseLevel, .gains = {gain}});
        else
            AddGain(level->gains, gain);
    }
    return levels;
}

void WeaponGrowthPage::BindParts()
{
    const Ref<GameObject> rowPattern = Find("Content/List");
    // The pattern is only a source for clones and stays hidden. ShowPage switches on the clones it
    // needs.
    rowPattern->SetActive(false);
    for (GrowthItem& row : rows) {
        row.root = rowPattern->Clone(rowPattern->Parent());
        const Ref<GameObject> slotPattern = row.root->Find("Content/ICN_PRM");
        // Each cloned row brings its own copy of the slot pattern, so it has to be hidden once per
        // row.
        slotPattern->SetActive(false);
        for (int i = 0; i < GrowthMaxParamCount; i++) {
            row.slots[i] = slotPattern->Clone(slotPattern->Parent());
            row.slots[i]->SetName(std::to_string(i));
        }
    }

    previousButton = Find<ButtonController>("Asset_Page/Button_Arrow_L");
    previousButton->SetPushCallback(Bind(this, &WeaponGrowthPage::OnPreviousPage));
    nextButton = Find<ButtonController>("Asset_Page/Button_Arrow_R");
    nextButton->SetPushCallback(Bind(this, &WeaponGrowthPage::OnNextPage));
}

void WeaponGrowthPage::SetData(std::shared_ptr<MASTER_DATA_WEAPON> master, int level)
{
    // The rows and arrow buttons that BindParts sets up have to exist before ShowPage uses them.
    Awake();
    sword = std::move(master);
    // Set before ShowPage runs, because ShowRow compares each level with it to choose colours and
    // the "next" mark.
    swordLevel = level;
    levels = GroupByLevel(sword->GetReleaseParameters(sword->ReinforceMaxLevel()));

    Find<TextController>("Text_Okatana_Name")->SetText(sword->WeaponName());
    Find<TextController>("Text_Okatana_Level")->SetText(level > 0 ? std::to_string(level - 1) : "-");
    // Level 10 gives 9 / 10 = 0, the first page, and level 11 gives 10 / 10 = 1, the second. Level
    // 0 gives -1 / 10, which integer division cuts to 0. A page past the last is clamped in
    // ShowPage.
    ShowPage((level - 1) / GrowthItemNum);
}

void WeaponGrowthPage::ShowPage(int page)
{
    const int levelCount = static_cast<int>(levels.size());
    // Ten levels give 9 / 10 = 0 and eleven give 1. With no levels, -1 / 10 is also 0, so the
    // clamp keeps a valid range and an empty table reads as page 1 of 1 with its rows hidden.
    const int maxPage = (levelCount - 1) / GrowthItemNum;
    nowPage = std::clamp(page, 0, maxPage);
    previousButton->SetActive(nowPage > 0);
    nextButton->SetActive(nowPage < maxPage);
    Find<TextEx>("Asset_Page/ValueObj_WithImage/leftValue")->SetBodyText(std::to_string(nowPage + 1));
    Find<TextEx>("Asset_Page/ValueObj_WithImage/rightValue")->SetBodyText(std::to_string(maxPage + 1));

    for (int i = 0; i < GrowthItemNum; i++) {
        // On page 1, row 3 shows entry 13. With 14 levels in all, rows 4 to 9 of that page are
        // hidden.
        const int index = nowPage * GrowthItemNum + i;
        rows[i].root->SetActive(index < levelCount);
        if (index < levelCount)
            ShowRow(rows[i], levels[index]);
    }
}

void WeaponGrowthPage::ShowRow(const GrowthItem& row, const GrowthLevel& level) const
{
    // Players count reinforcements, and a new sword has level 1.
    row.root->Find<TextController>("Text_Level")->SetText(std::to_string(level.releaseLevel - 1));
    // For a sword of level 5, release levels up to 5 are coloured as reached and 6 gets the "next"
    // mark. For level 0 no positive release level counts as reached.
    row.root->Find<ImageAssetController>("Image_Base_01")
        ->SetColor(level.releaseLevel <= swordLevel ? ReachedColor : UnreachedColor);
    row.root->Find("Image_Next")->SetActive(level.releaseLevel == swordLevel + 1);

    for (std::size_t i = 0; i < row.slots.size(); i++) {
        // Slots beyond the last gain are hidden, so that nothing from an earlier page remains in
        // them.
        row.slots[i]->SetActive(i < level.gains.size());
        if (i < level.gains.size())
            ShowGain(*row.slots[i], level.gains[i]);
    }
    ShowSkillMarks(row, level.releaseLevel);
}

void WeaponGrowthPage::ShowSkillMarks(const GrowthItem& row, int releaseLevel) const
{
    bool learns = false;
    bool raises = false;
    for (const auto& step : sword->exp_reinforce_skill) {
        if (step->WeaponLevel() != releaseLevel)
            continue;
        // The first step teaches the skill only if the sword has none of its own; otherwise it
        // raises the one it has. With steps at levels 5 and 10, a sword without a skill learns at
        // 5 and improves at 10, while a sword with one improves at both. Two steps at the same
        // level can turn on both marks.
        if (step == sword->exp_reinforce_skill.front() && sword->SkillMasterID().empty())
            learns = true;
        else
            raises = true;
    }
    ShowMark(row.root->Find<TextController>("Text_Acquisition"), "LB_WEAPON_DETAIL_GET_SKILL", learns);
    ShowMark(row.root->Find<TextController>("Text_Technicallevel"), "LB_WEAPON_DETAIL_LV_UP_SKILL", raises);
}

} // namespace VQX::Menu
