/*
 * Decides who may stand in a pose, and turns the select window's four places into a member list. A
 * pose judges ids on two separate levels: its allowed-character list, which ignores order, and its
 * slots, which are matched to the members by position. MemberPlaces may hold gaps between its ids;
 * Members() closes them, and the functions at the end compare that list with the poses. A PoseData
 * without a record answers like a pose with no slots and no allowed characters.
 */
#include "game/menus/pose/KigaePoseData.h"

#include "game/core/define/Ids.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu::KigaePose {
namespace {

template <class List, class Value>
bool Holds(const List& list, const Value& value)
{
    return std::ranges::find(list, value) != list.end();
}

bool IsWildcard(const std::string& id)
{
    return id == GameDefine::ALL_CHARACTER;
}

const std::vector<UserPoseSlotData>& NoSlots()
{
    // The static list outlives the call, so poseSlotList() can return a reference even without a
    // record.
    static const std::vector<UserPoseSlotData> none;
    return none;
}

} // namespace

PoseData::PoseData(std::shared_ptr<UserPoseData> pose) : userPoseData(std::move(pose))
{
    if (!userPoseData)
        return;
    // Only wildcard slots advance the counter: slots {wildcard, X, wildcard} default to OVRA_0006,
    // X, OVRA_0007. The list keeps one entry per slot, in slot order.
    int wildcard = FirstWildcardDefault;
    for (const UserPoseSlotData& slot : userPoseData->poseSlotList) {
        if (IsWildcard(slot.characterMasterId))
            selCharIdList.push_back(fmt::format("OVRA_{:04}", wildcard++));
        else
            selCharIdList.push_back(slot.characterMasterId);
    }
}

std::string PoseData::id() const
{
    return userPoseData ? userPoseData->poseMasterId : std::string{};
}

std::string PoseData::name() const
{
    return userPoseData ? userPoseData->poseName : std::string{};
}

PoseKind PoseData::Kind() const
{
    return userPoseData ? userPoseData->poseKind : PoseKind::Fixed;
}

int PoseData::UnitNum() const
{
    return static_cast<int>(poseSlotList().size());
}

const std::vector<UserPoseSlotData>& PoseData::poseSlotList() const
{
    return userPoseData ? userPoseData->poseSlotList : NoSlots();
}

bool PoseData::IsUseCharaId(const std::string& charId) const
{
    return IsFullAuthority() || (userPoseData && Holds(userPoseData->poseAuthorityCharacterMasterList, charId));
}

bool PoseData::IsUseCharaIds(const std::vector<std::string>& ids) const
{
    // One allowed id is enough here, and an empty list gives false; IsAuthority needs all of them.
    return std::ranges::any_of(ids, [this](const std::string& id) { return IsUseCharaId(id); });
}

bool PoseData::IsFullAuthority() const
{
    return userPoseData &&
           Holds(userPoseData->poseAuthorityCharacterMasterList, std::string(GameDefine::ALL_CHARACTER));
}

bool PoseData::IsAuthority(const std::vector<std::string>& ids) const
{
    if (IsFullAuthority())
        return true;
    // all_of holds for an empty list, so a pose with a record grants no ids at all.
    return userPoseData && std::ranges::all_of(ids, [this](const std::string& id) {
               return Holds(userPoseData->poseAuthorityCharacterMasterList, id);
           });
}

bool PoseData::IsJustCharaIds(const std::vector<std::string>& ids) const
{
    // The equal counts keep slots[i] in range below. An empty list is refused, so a pose without
    // slots fits nobody.
    if (ids.empty() || static_cast<int>(ids.size()) != UnitNum())
        return false;
    const std::vector<UserPoseSlotData>& slots = poseSlotList();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Position counts: {A, B} tests A on slot 0 and B on slot 1, so {B, A} can fail where {A,
        // B} passes.
        if (!slots[i].IsUseCharaId(ids[i]))
            return false;
    }
    return true;
}

void MemberPlaces::Set(const std::vector<std::string>& ids)
{
    // Emptied first, so that a shorter list leaves no old ids in the later places.
    places = {};
    for (std::size_t i = 0; i < places.size() && i < ids.size(); ++i)
        places[i] = ids[i];
}

std::vector<std::string> MemberPlaces::Members() const
{
    std::vector<std::string> members;
    for (const std::string& id : places) {
        if (!id.empty())
            members.push_back(id);
    }
    return members;
}

void MemberPlaces::ExclusiveCharId(const std::string& id)
{
    // Pressing B on {A, B, C} leaves {A, "", C}, and the next new id then fills that gap. With all
    // four places taken a new id is dropped.
    if (const int held = PlaceOf(id); held >= 0) {
        places[held].clear();
        return;
    }
    const auto free = std::ranges::find(places, std::string{});
    if (free != places.end())
        *free = id;
}

bool MemberPlaces::IsSelUnitCharId(const std::string& id) const
{
    return !id.empty() && PlaceOf(id) >= 0;
}

int MemberPlaces::PlaceOf(const std::string& id) const
{
    // Free places hold empty strings, so searching for an empty id would report a free place as
    // held.
    if (id.empty())
        return -1;
    const auto found = std::ranges::find(places, id);
    return found == places.end() ? -1 : static_cast<int>(found - places.begin());
}

bool MemberPlaces::IsGapless() const
{
    // {A, "", C} has two members but its second place is empty, so it fails. No members at all
    // counts as gapless.
    const std::size_t n = Members().size();
    return std::all_of(places.begin(), places.begin() + n, [](const std::string& id) { return !id.empty(); });
}

std::vector<std::shared_ptr<PoseData>> RefinePoseData(const std::vector<std::shared_ptr<PoseData>>& poses,
                                                      const std::vector<std::string>& members)
{
    std::vector<std::shared_ptr<PoseData>> listed;
    for (const auto& pose : poses) {
        if (pose && pose->UnitNum() == static_cast<int>(members.size()) && pose->IsAuthority(members) &&
            pose->IsJustCharaIds(members))
            listed.push_back(pose);
    }
    return listed;
}

bool IsUsePoseUnit(const std::vector<std::shared_ptr<PoseData>>& poses, const std::vector<std::string>& members)
{
    return std::ranges::any_of(poses, [&members](const auto& pose) {
        // Only the slots are asked here, not the allowed-character list that RefinePoseData checks
        // as well.
        return pose && pose->UnitNum() == static_cast<int>(members.size()) && pose->IsJustCharaIds(members);
    });
}

int MaxSlots(const std::vector<std::shared_ptr<PoseData>>& poses)
{
    int most = 0;
    for (const auto& pose : poses) {
        if (pose)
            most = std::max(most, pose->UnitNum());
    }
    return most;
}

bool CanDecideMembers(const std::vector<std::shared_ptr<PoseData>>& poses, const MemberPlaces& places)
{
    const std::vector<std::string> members = places.Members();
    // Members() closes gaps, so without the IsGapless test {A, "", B} would be judged as {A, B}.
    return !members.empty() && places.IsGapless() && IsUsePoseUnit(poses, members);
}

bool IsGrayCandidate(const std::vector<std::shared_ptr<PoseData>>& poses, const MemberPlaces& places,
                     const std::string& charId)
{
    // If the largest pose has two slots and A and B are held, C is grey, while A and B are not and
    // can still be released.
    return static_cast<int>(places.Members().size()) == MaxSlots(poses) && !places.IsSelUnitCharId(charId);
}

} // namespace VQX::Menu::KigaePose
