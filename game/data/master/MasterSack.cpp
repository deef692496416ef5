/*
 * Fills the game's tables from a downloaded root, links their records to one another and empties
 * them again. The constructor registers the tables once, and the group operations then walk that
 * list and pick entries by mask. Loading fills first and links second, because linking needs the
 * tables that an entry depends on. Rows that come with a battle go into separate override tables,
 * which the lookups search before the loaded ones.
 */
#include "game/data/master/MasterSack.h"

#include "engine/base/Log.h"
#include "game/data/master/MasterTables.h"
#include "game/data/master/battle/BattleAI.h"
#include "game/data/master/rows/BattleRows.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/tables/Skill.h"

#include <algorithm>

namespace VQX {

// The registration dereferences `tables`, so that member must stay declared before
// `MasterClassInfos` in the class.
MasterSack::MasterSack() : tables(std::make_unique<MasterTables>()), MasterClassInfos(RegisterMasterTables(*tables)) {}

// Defined here because the header only declares `MasterTables`, and the `unique_ptr` needs the
// complete type to delete it.
MasterSack::~MasterSack() = default;

namespace {

bool LinksToAny(const MasterClassInfomation& entry, const std::vector<std::string>& tableNames)
{
    return std::ranges::any_of(entry.ExpansionDependencyDataNames(), [&](const std::string& name) {
        return std::ranges::find(tableNames, name) != tableNames.end();
    });
}

} // namespace

// A refilled table has new rows that have yet to be linked, and the tables whose rows linked to its old rows link
// again, so that a second load without a clear leaves every link in place.
void MasterSack::SetData(const ResponseMasterDataRoot& root, EMasterClassGroup mask)
{
    std::vector<std::string> refilled;
    for (MasterClassInfomation& entry : MasterClassInfos) {
        if (entry.IsCheckTarget(mask)) {
            entry.SetData(root);
            refilled.push_back(entry.DataName());
        }
    }
    // A second pass, since an entry may depend on one that comes later in the list. If only table
    // B is refilled and A names B as a dependency, A links again although the mask leaves it out.
    for (MasterClassInfomation& entry : MasterClassInfos) {
        const bool isRefilled = entry.IsCheckTarget(mask) && entry.IsNeedExpansionData();
        if (isRefilled || (entry.IsExist() && LinksToAny(entry, refilled)))
            Expand(entry);
    }
}

void MasterSack::TakeRows(ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh, EMasterClassGroup mask) const
{
    for (const MasterClassInfomation& entry : MasterClassInfos) {
        if (entry.IsCheckTarget(mask))
            entry.TakeRows(kept, fresh);
    }
}

// A table that refers to one that is not loaded stays unlinked until a later load finds both.
void MasterSack::Expand(MasterClassInfomation& entry) const
{
    // The first missing dependency ends the attempt, so a table is never linked in part by this
    // loop.
    for (const std::string& dependency : entry.ExpansionDependencyDataNames()) {
        if (!GetMasterClassInfomation(dependency).IsExist()) {
            Log::Error("ExppansionError:NotExistDependencyData:{0}", dependency);
            return;
        }
    }
    entry.ExpansionData(*this);
}

void MasterSack::Clear()
{
    for (MasterClassInfomation& entry : MasterClassInfos)
        entry.ClearData();
    ClearOverrideData_Skill();
    ClearOverrideData_AICtl();
}

bool MasterSack::IsExistMasterDatas(EMasterClassGroup mask) const
{
    // A mask that selects no table gives true.
    return std::ranges::all_of(MasterClassInfos,
                               [&](const auto& entry) { return !entry.IsCheckTarget(mask) || entry.IsExist(); });
}

std::vector<std::string> MasterSack::GetMasterClassDataNames(EMasterClassGroup mask) const
{
    std::vector<std::string> names;
    for (const MasterClassInfomation& entry : MasterClassInfos) {
        if (entry.IsCheckTarget(mask))
            names.push_back(entry.DataName());
    }
    return names;
}

const MasterClassInfomation& MasterSack::GetMasterClassInfomation(const std::string& dataName) const
{
    const auto found = std::ranges::find(MasterClassInfos, dataName, &MasterClassInfomation::DataName);
    // An unknown name yields the shared empty entry, so the returned reference is valid either
    // way.
    return found == MasterClassInfos.end() ? MasterClassInfomation::Empty() : *found;
}

void MasterSack::UpdateUrlMaster(const std::vector<ResponseMasterDataUrl>& rows)
{
    tables->urlMasterSack.UpdateDatas(rows);
}

void MasterSack::UpdateSoundMaster(const std::vector<ResponseMasterDataSound>& rows)
{
    tables->soundMasterSack.UpdateDatas(rows);
}

void MasterSack::SetOverrideData_Skill(const std::vector<ResponseMasterDataSkill>& skills,
                                       const std::vector<ResponseMasterDataSkillEffect>& effects)
{
    // Without this, rows of an earlier battle could go on hiding the tables.
    ClearOverrideData_Skill();
    tables->overrideSkillEffectMasterData.Fill(effects, [](const auto& row) { return row.skill_effect_master_id; });
    tables->overrideSkillMasterData.Fill(skills, [](const auto& row) { return row.skill_master_id; });
    // Linking waits for both fills, so that a lookup made through this sack finds the new override
    // rows first.
    tables->overrideSkillMasterData.ForEach([this](const auto& skill) { skill->Expansion_FromSack(*this); });
}

void MasterSack::ClearOverrideData_Skill()
{
    // Drops the tables' hold on the records; a caller that still shares one keeps it alive.
    tables->overrideSkillMasterData = {};
    tables->overrideSkillEffectMasterData = {};
}

void MasterSack::SetOverrideData_AICtl(const std::vector<ResponseMasterDataBattleAICtl_Deep>& controls)
{
    ClearOverrideData_AICtl();
    tables->overrideAICtlMasterData.Fill(controls, [](const auto& row) { return row.battle_ai_ctl_master_id; });
}

void MasterSack::ClearOverrideData_AICtl()
{
    tables->overrideAICtlMasterData = {};
}

MasterDataSoundSack::SoundType MasterSack::GetSoundType(MenuDefine::EMenuType menu)
{
    using enum MasterDataSoundSack::SoundType;
    switch (menu) {
    case MenuDefine::EMenuType::Home:
        return BGM_HOME;
    case MenuDefine::EMenuType::Gacha:
        return BGM_GACHA;
    case MenuDefine::EMenuType::QuestEvent:
        return BGM_EVENT;
    default:
        return None;
    }
}

} // namespace VQX
