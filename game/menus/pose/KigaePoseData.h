#pragma once

#include "game/data/player/wardrobe/UserPose.h"
#include "game/menus/dressup/KigaeBgData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The records that the pose screen and its select window share.
namespace VQX::Menu::KigaePose {

// One owned pose with the members chosen for it, and the rules of who may stand in it.
class PoseData {
public:
    // The id that the first wildcard slot's default member counts from.
    static constexpr int FirstWildcardDefault = 6;

    PoseData() = default;
    // The default members: each slot's character, and "OVRA_0006", "OVRA_0007", ... for the wildcard slots.
    explicit PoseData(std::shared_ptr<UserPoseData> pose);

    std::string id() const;
    std::string name() const;
    PoseKind Kind() const;
    int UnitNum() const;
    bool isEmpty() const { return userPoseData == nullptr; }
    const std::vector<UserPoseSlotData>& poseSlotList() const;

    // The allowed-character list holds the wildcard or the id.
    bool IsUseCharaId(const std::string& charId) const;
    bool IsUseCharaIds(const std::vector<std::string>& ids) const;
    bool IsFullAuthority() const;
    bool IsAuthority(const std::vector<std::string>& ids) const;
    // As many ids as slots, and slot i takes the i-th.
    bool IsJustCharaIds(const std::vector<std::string>& ids) const;

    std::shared_ptr<UserPoseData> userPoseData;
    std::vector<std::string> selCharIdList;
};

// One background that the pose screen offers, from a row of its background table: the dress-up screen's record.
using BgData = KigaeBgData;

// The four member places of the select window and the rules on them, apart from the widgets.
class MemberPlaces {
public:
    static constexpr int Num = 4;

    // The ids in place order, empty ones where the ids run out; ids past the fourth are dropped.
    void Set(const std::vector<std::string>& ids);
    void Clear() { places = {}; }
    const std::array<std::string, Num>& Places() const { return places; }
    std::vector<std::string> AsList() const { return {places.begin(), places.end()}; }

    // The non-empty places, in place order.
    std::vector<std::string> Members() const;
    // A held id leaves its place; otherwise it takes the first empty one, if any.
    void ExclusiveCharId(const std::string& id);
    bool IsSelUnitCharId(const std::string& id) const;
    // The place that holds the id, or -1.
    int PlaceOf(const std::string& id) const;
    // The members fill the places from the first, without a gap.
    bool IsGapless() const;

private:
    std::array<std::string, Num> places;
};

// The poses that take exactly these members, in order: as many slots as members, every member allowed, slot i
// taking member i.
std::vector<std::shared_ptr<PoseData>> RefinePoseData(const std::vector<std::shared_ptr<PoseData>>& poses,
                                                      const std::vector<std::string>& members);
// Some pose has exactly as many slots as members and takes them in order.
bool IsUsePoseUnit(const std::vector<std::shared_ptr<PoseData>>& poses, const std::vector<std::string>& members);
// The largest slot count of the poses; 0 without any.
int MaxSlots(const std::vector<std::shared_ptr<PoseData>>& poses);
// Whether the member page's decide button takes a press.
bool CanDecideMembers(const std::vector<std::shared_ptr<PoseData>>& poses, const MemberPlaces& places);
// Whether a candidate is greyed: every place the largest pose has is taken, and she holds none of them.
bool IsGrayCandidate(const std::vector<std::shared_ptr<PoseData>>& poses, const MemberPlaces& places,
                     const std::string& charId);

} // namespace VQX::Menu::KigaePose
