/*
 * Keeps the player's expedition teams, each with the ids of its support cards and its own copies
 * of those cards. The member count, slot search, parameter total and bonus all read the copies,
 * not the ids, so UpdateReadSupportData has to run first and again after the ids or the collection
 * change. The sack hands out shared pointers to its teams, so a change made through one shows in
 * the sack.
 */
#include "game/data/records/expedition/UserExpeditionSack.h"

#include "engine/base/Log.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/wire/menus/ExpeditionRecords.h"

namespace VQX {

ExpeditionTeam::ExpeditionTeam(int index, const ResponseExpeditionTeam& row, bool isUpdateReadSupportData)
    : userExpeditionId(row.user_expedition_id), userId(row.user_id), expeditionMasterId(row.expedition_master_id),
      status(row.status), departureDate(row.departure_date), returnDate(row.return_date),
      org_returnDate(row.org_return_date), userSupIDList(row.user_support_chara_id), index(index)
{
    // Without the flag the slots stay null and the team counts as having no members until
    // UpdateReadSupportData runs.
    if (isUpdateReadSupportData)
        UpdateReadSupportData();
}

void ExpeditionTeam::ClearExpedition()
{
    status = 0;
    expeditionMasterId.clear();
    departureDate.clear();
    returnDate.clear();
    org_returnDate.clear();
}

void ExpeditionTeam::Copy(const ExpeditionTeam& source)
{
    // The assignment below overwrites the index too, so it is saved here and put back. The card
    // pointers are copied as pointers: both teams share the same cards until one of them reads its
    // own again.
    const int ownIndex = index;
    *this = source;
    index = ownIndex;
}

void ExpeditionTeam::UpdateReadSupportData()
{
    const UserSupportCardSack& cards = GameManager::GetUserData().SupCardSack();
    for (std::size_t slot = 0; slot < userSupIDList.size(); ++slot)
        readUserSupList[slot] = CloneOrNone(cards.GetDataByID(userSupIDList[slot]));
}

int ExpeditionTeam::GetMenberNum() const
{
    // The array has a fixed length, so the empty slots are taken off: four slots with one null
    // give 3.
    return CountOf(readUserSupList) - static_cast<int>(std::ranges::count(readUserSupList, nullptr));
}

int ExpeditionTeam::GetListIndexByUserId(int userCardID) const
{
    Log::Info("Looking for support card {} in {} slots", userCardID, readUserSupList.size());
    for (int slot = 0; slot < CountOf(readUserSupList); ++slot) {
        const auto& member = readUserSupList[slot];
        if (!member)
            continue;
        Log::Info("Slot {} holds support card {}", slot, member->UserCardID());
        if (member->UserCardID() == userCardID)
            return slot;
    }
    return -1;
}

int ExpeditionTeam::CalcTotalParameter(GameDefine::ESupportParameterType type) const
{
    int total = 0;
    for (const auto& member : readUserSupList)
        total += member ? member->GetParameter(type) : 0;
    return total;
}

bool ExpeditionTeam::IsBonus() const
{
    const auto& first = readUserSupList.front();
    // An empty slot fails the test, which is how a team that is not full gets no bonus.
    return first && std::ranges::all_of(readUserSupList, [&](const auto& member) {
               return member && member->Affiliation_FromMaster() == first->Affiliation_FromMaster();
           });
}

TimeSpan ExpeditionTeam::GetLastExpeditionTime(DateTime now) const
{
    if (!IsExpedition())
        return TimeSpan::FromTicks(-1);
    // A return at 12:00 gives 30 minutes at 11:30 and zero at 12:05, so a late result cannot be
    // mistaken for the -1 tick of a team at home.
    return std::max(DateTime::ParseOrMin(returnDate) - now, TimeSpan());
}

void UserExpeditionSack::SetData(const ResponseExpeditionTeamData& reply, bool isUpdateReadSupportData)
{
    teamList.clear();
    // TeamNum() is read before the new team is added, so the indexes run from 0 in the order of
    // the reply.
    for (const ResponseExpeditionTeam& row : reply.user_expedition_data)
        teamList.push_back(std::make_shared<ExpeditionTeam>(TeamNum(), row, isUpdateReadSupportData));
}

void UserExpeditionSack::UpdateTeamsReadSupportData()
{
    for (const auto& team : teamList)
        team->UpdateReadSupportData();
}

void UserExpeditionSack::OverwriteData(const ExpeditionTeam& team)
{
    // Writes into the stored team instead of swapping the pointer, so those who already hold it
    // see the new values.
    if (const auto stored = GetDataOfUserId(team.userExpeditionId))
        stored->Copy(team);
}

int UserExpeditionSack::GetEspeditionNum() const
{
    return CountOf(teamList, [](const ExpeditionTeam& team) { return !team.expeditionMasterId.empty(); });
}

std::shared_ptr<ExpeditionTeam> UserExpeditionSack::GetDataOfIndex(int index) const
{
    // With three teams, -1 gives the first and 7 the last. The empty case is split off because
    // std::clamp needs a lower bound that is not above the upper one.
    return teamList.empty() ? nullptr : teamList[std::clamp(index, 0, TeamNum() - 1)];
}

std::shared_ptr<ExpeditionTeam> UserExpeditionSack::GetDataOfUserId(int userExpeditionId) const
{
    return FindRecord(teamList, [&](const ExpeditionTeam& team) { return team.userExpeditionId == userExpeditionId; });
}

std::shared_ptr<ExpeditionTeam> UserExpeditionSack::GetDataOfEspeditionId(const std::string& areaId) const
{
    // Teams at home have an empty area, so an empty id finds one of those.
    return FindRecord(teamList, [&](const ExpeditionTeam& team) { return team.expeditionMasterId == areaId; });
}

} // namespace VQX
