/*
 * Writes the name, description, level and cost of one skill, and shows the marks that belong to
 * it. The marks lie beside this object and not below it, so hiding the block would not hide them.
 * Each mark's wanted state is therefore kept in wishes, and RefreshMarks combines it with the
 * block's own state whenever either is set here.
 */
#include "game/ui/icons/skills/UISkillDataSet.h"

#include "engine/base/Format.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillDataSet, "VQX.UISkillDataSet");

namespace {

// In the order of Mark.
constexpr std::array MarkPaths = {"../anim_Balloon_Acquisition", "../anim_Acquisition", "../anim_Levelup", "../Dark"};

// A final level of 0 asks for no level, and a skill that starts and ends at 1 has nothing to tell.
// Level 1 of 5 is shown, level 1 of 1 is not, and the default of -1 always passes.
bool CanGrow(const OwnedSkill& owned)
{
    return owned.finalLevel != 0 && !(owned.finalLevel == 1 && owned.level == 1);
}

} // namespace

void UISkillDataSet::SetData(const OwnedSkill& owned)
{
    SetActive(owned.skill != nullptr);
    if (!owned.skill)
        return;
    Write(nameText, owned.skill->SkillName());
    Write(descriptionText, owned.skill->GetDescription(owned.level, owned.ownerAttribute, owned.limitBreaks));
    // The -1 is below 1, so SetLevelRT hides the text.
    SetLevelRT(CanGrow(owned) ? owned.level : -1);
    ShowCost(*owned.skill, owned.level);
}

void UISkillDataSet::SetLevelRT(int level, std::optional<Color> color)
{
    if (!LvTextCtrl())
        return;
    levelText->SetActive(level > 0);
    levelText->SetText(fmt::format("Lv.{}", level));
    // Without a colour the base colour is put back, so one set by an earlier call does not stay.
    levelText->SetTextColor(color.value_or(levelText->BaseTextColor()));
}

void UISkillDataSet::SetActive(bool isShown)
{
    Awake();
    Component::SetActive(isShown);
    // The marks follow the block only through this call. Component::SetActive alone would leave
    // them as they were.
    RefreshMarks();
}

void UISkillDataSet::BaloonActive(bool isShown, int useableCategoryLevel)
{
    constexpr const char* TextId = "LB_WEAPON_LMITBREAK_GET_SKILL_LEVEL";
    const std::string format = HasMenuTexts() ? MenuText(TextId) : GameManager::GetResidentText(TextId);
    // The text gets the level before the one that brings the skill: if it is learnt at 41, the
    // number written is 40.
    Write(FindOrAdd<TextController>(*this, "../anim_Balloon_Acquisition/Image/Text", Part::Optional),
          Format(format, useableCategoryLevel - 1));
    Wish(Mark::Balloon, isShown);
}

Ref<TextController> UISkillDataSet::NameTextCtrl()
{
    Awake();
    return nameText;
}

Ref<TextController> UISkillDataSet::DescTextCtrl()
{
    Awake();
    return descriptionText;
}

Ref<TextController> UISkillDataSet::LvTextCtrl()
{
    Awake();
    return levelText;
}

void UISkillDataSet::BindParts()
{
    costPlate = FindPart(*this, "Image_TurnBase");
    costLabel = FindOrAdd<TextController>(costPlate, "Text_turnLabel");
    costText = FindOrAdd<TextController>(costPlate, "Text_turnNum");
    nameText = FindOrAdd<TextController>(*this, "Text_Name");
    levelText = FindOrAdd<TextController>(*this, "Text_Level");
    descriptionText = FindOrAdd<TextController>(*this, "Text_Description");
}

void UISkillDataSet::ShowCost(const MASTER_DATA_SKILL& skill, int level) const
{
    const bool hasCost = skill.IsOhgi() || skill.IsSupport();
    Show(costPlate, hasCost);
    if (!hasCost)
        return;
    Write(costLabel, GameManager::GetResidentText(skill.IsOhgi() ? "CMN_SKILL_COST_TURN" : "CMN_SKILL_COST_SP"));
    // The plus is added only to support skills for which IsLeverage holds, so a cost of 300 then
    // reads "300+".
    Write(costText, fmt::format("{}{}", skill.GetUseGauge(level), skill.IsSupport() && skill.IsLeverage() ? "+" : ""));
}

void UISkillDataSet::Wish(Mark mark, bool isShown)
{
    wishes[static_cast<size_t>(mark)] = isShown;
    RefreshMarks();
}

void UISkillDataSet::RefreshMarks() const
{
    // The index serves both arrays, so a new Mark needs its path at the same place in MarkPaths.
    // Without it this loop would read past the end of the paths.
    for (size_t mark = 0; mark < wishes.size(); ++mark)
        Show(Find(MarkPaths[mark]), wishes[mark] && IsActiveSelf());
}

} // namespace VQX
