#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/Obscured.h"
#include "game/data/player/UserData.h"
#include "game/data/wire/league/LeagueRecords.h"

#include <map>
#include <optional>

namespace VQX {
class UserMultiRaidEvent;
class UserNestInvasionData;
class UserPvEEventData;
class UserPvETermData;
class UserQuestDetailData;
class UserTowerEventData;
} // namespace VQX

namespace VQX::miniCharaCreate {

struct bonusStatus {
    int kind = 0;
    int mode = 0;
    int value = 0;
};

// A league's bonuses by character id, split into those that help and those that hinder. The characters keep the order
// in which they first came, as the league screens show them.
struct bonusData {
    OrderedMap<std::string, std::vector<bonusStatus>> upData;
    OrderedMap<std::string, std::vector<bonusStatus>> downData;
};

} // namespace VQX::miniCharaCreate

namespace VQX::Menu {

// The party top's views of a unit row; the formation mode is shown over any of them.
enum class EPartyTopViewType {
    Param,
    Equip,
    Skill_Leader,
    Skill_Ohgi,
    Skill_Jingi_1,
    Skill_Jingi_2,
    Skill_Jingi_Plus,
    Num
};

// What the party is being built for.
enum class EMenuPartyMode { Default, Quest, NestInv, PvE, Event, Tower, MultiRaid, PvE_Defense, NewPvE };

// The start argument of the party screen. An opener fills the fields of its mode.
struct SMenuPartySettings {
    // A record put through Init, as a party menu opened without settings takes.
    static SMenuPartySettings Initial();
    // Resets the mode and its fields, but not the quest, the league's term and event, the target or its power.
    void Init();
    // How often the unit may still fight in the tower; -1 outside it.
    int GetTowerUseCount(const std::string& cardMasterID) const;

    EMenuPartyMode mode = EMenuPartyMode::Default;
    std::shared_ptr<UserQuestDetailData> questDetailData;
    EncString PvEEventMasterID;
    EncInt UserPvEOpponentID;
    EncString boostEffectMasterID; // of the event or raid
    std::shared_ptr<UserNestInvasionData> nestInvasionData;
    std::shared_ptr<UserTowerEventData> towerEventData;
    std::string towerFloorMasterID;
    EMultiRaidCategory multiRaidSelCategory = EMultiRaidCategory::None;
    std::string multiRaidSelDivisionId;
    std::shared_ptr<UserMultiRaidEvent> multiRaidData;
    std::shared_ptr<UserProfileData> friendData; // whose unit comes along

    // The first league.
    miniCharaCreate::bonusData ovraBonusData;
    std::vector<pveEffectOvra> effectOvra;
    std::optional<pveBonusOvraData> ovraBonusInfo;
    std::shared_ptr<UserPvETermData> pveTurmData;
    std::shared_ptr<UserPvEEventData> pvEEventData;

    // The second league.
    EncInt UserPvETargetID;
    EncInt UserPvEOpponentPower;
};

// The settings of the party screen, which keeps them here for as long as it is open.
std::optional<SMenuPartySettings>& OpenPartySettings();
// Whether the party screen is open to choose who goes out (`MenuHooks::isPreparingSortie`).
bool IsPreparingSortie();

} // namespace VQX::Menu
