/*
 * Lists the skills of a party unit, one panel for each, by cloning a pattern. Bind has to come
 * first, as it takes the pattern from the content; until then Show only clears. Show removes the
 * panels of the last unit and adds leader skills, Ohgi, traits and the sword's skill in that
 * order. Only clones are kept in panels, so Clear never destroys the pattern.
 */
#include "game/ui/icons/skills/UnitSkillList.h"

#include "engine/scene/GameObject.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"

#include <functional>

namespace VQX {
namespace {

using GameDefine::ESkillType;

constexpr const char* SkillGroupName = "Group_Skill_Data_Leader";
constexpr int LeaderSkillCount = 2;
constexpr int JingiCount = 2;

} // namespace

void UnitSkillList::Bind(const Ref<GameObject>& listContent)
{
    content = listContent;
    const std::vector<Ref<GameObject>> children = content ? content->Children() : std::vector<Ref<GameObject>>{};
    if (children.empty())
        return;
    // The first child becomes the pattern and stays in the content, hidden. The other children are
    // destroyed, so that the list starts empty.
    pattern = children.front();
    pattern->SetActive(false);
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->Destroy();
}

void UnitSkillList::Show(const std::shared_ptr<UserPartyUnitData>& slot)
{
    Clear();
    // An empty slot counts as having no card, and the list then stays cleared.
    const auto card = slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr;
    if (!card || !pattern)
        return;
    // Runs fill before it returns, which is why the callers below may capture the card and the
    // loop counter by reference. Keeping fill for later would leave those references dangling.
    const auto add = [this](ESkillType type, const std::function<void(UISkillInfomationSimple2&)>& fill) {
        const Ref<GameObject> panel = pattern->Clone(content);
        // The pattern was switched off in Bind, so its copy has to be switched on.
        panel->SetActive(true);
        panels.push_back(panel);
        if (const Ref<GameObject> group = panel->Find(SkillGroupName)) {
            const Ref<UISkillInfomationSimple2> skill = group->GetOrAddComponent<UISkillInfomationSimple2>();
            skill->SetTitle(type);
            fill(*skill);
        }
    };
    for (int no = 0; no < LeaderSkillCount; ++no)
        if (card->IsHaveLeaderSkillData(no))
            add(ESkillType::Leader, [&](UISkillInfomationSimple2& panel) { panel.SetDataLeader(card, no); });
    if (card->IsHaveOhgiData())
        add(ESkillType::Ohgi, [&](UISkillInfomationSimple2& panel) { panel.SetDataOhgi(card); });
    // Runs one past JingiCount on purpose: 0 and 1 are the normal traits, and 2 is the extra one,
    // which gets the title Jingi_Plus and may be covered by SetDataJingi.
    for (int no = 0; no <= JingiCount; ++no)
        if (card->IsHaveJingiData(no))
            add(no < JingiCount ? ESkillType::Jingi : ESkillType::Jingi_Plus,
                [&](UISkillInfomationSimple2& panel) { panel.SetDataJingi(card, no); });
    // The slot cannot be null here, as the card was reached through it.
    const auto& sword = slot->readUserWeaponData;
    const auto swordMaster = sword ? sword->readMasterWeapon : nullptr;
    // A sword without a skill id gets no panel at all, rather than one that says it has none.
    if (!slot->IsEmptyEquipWeapon() && swordMaster && !swordMaster->SkillMasterID().empty())
        add(ESkillType::Sword, [&](UISkillInfomationSimple2& panel) { panel.SetDataWeapon(sword); });
}

void UnitSkillList::Clear()
{
    for (const Ref<GameObject>& panel : panels)
        if (panel)
            panel->Destroy();
    panels.clear();
}

} // namespace VQX
