#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/battle/handover/BattleMode.h"
#include "game/battle/handover/BtlResultInfo.h"
#include "game/battle/handover/RaidParamData.h"
#include "game/core/define/QuestTypes.h"
#include "game/data/player/ParamCalculator.h"

namespace Engine {
class Template;
}

namespace VQX {
class OstrelAvatarEquipParam;
class OstrelAvatarParam;
class OstrelAvatarUnitParam;
} // namespace VQX

namespace VQX::Network::HttpDefine {
struct ResponseNewPvEBattleReceive;
struct ResponsePvEBattleReceive;
struct ResponseQuestBattleResult;
} // namespace VQX::Network::HttpDefine

namespace VQX::Battle {

class BattleResidentResource;
class BattleSoundParam;
class HandOverAssets;

// The one record through which a battle is handed in and out. The call that starts a battle resets it, sets its mode
// and fills it from the server's reply; the battle takes what it is fought under from it as it opens (`BattleTerms`)
// and tallies its results in its result record (`ResultInfo`).
class BattleData {
public:
    using EMode = EBattleMode;
    enum class EAutoType { None, Auto, AutoRetry };
    enum class ESpeedType { Normal, High, VeryHigh };
    // Rolls that are drawn before any other: the speed adjustment of wave n is `WaveAgiCnv_00` plus n.
    enum class ERndReserved { Invalid = -1, WaveAgiCnv_00, WaveAgiCnv_09 = 9, Count };

    // An event's boost that applies in battle.
    struct boostData {
        std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT> boostEffectData;
        bool all = false; // to the whole party
        std::string targetId;
        int value = 0;
        GameDefine::CampaignType boostTypeKind = GameDefine::CampaignType::Nothing;
        GameDefine::CampaignTarget boostTargetKind = GameDefine::CampaignTarget::Nothing;
    };

    using Party = std::shared_ptr<BtlPartyDesc>;
    using Organization = HttpDefine::ResponseBattleOrganization;

    // The pattern's X is mirrored for the player's side.
    static Placement CreatePositions(const std::shared_ptr<MASTER_DATA_BATTLE_PATTERN>& pattern, bool isClient);
    static Placement CreatePositions(const std::string& patternMasterID, bool isClient);

    // Makes the show's assets of the run (`HandOverAssets`), which it keeps.
    BattleData();
    ~BattleData();
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;

    // Forgets who fights and how that went. The mode, the player's settings, the rolls, the league's stage and turn
    // limit, the raid's parameters and the resident asset stay.
    void Reset(bool inIsRetry);

    // The set-up, in BattleDataSetup.cpp. A tower floor or a raid takes a stage and an organization.
    void SetupQuestDetail(const HttpDefine::ResponseTowerFloorDetail& reply);
    void SetupQuestDetail(const HttpDefine::ResponseRaidQuestDetail& reply);
    Party SetupBattleOrganization(const Organization& organization);
    Party SetupBattleOrganizationRaid(const Organization& organization, const ReportRaidData& raid);
    void SetupBattleOrganizationPvE(const HttpDefine::ResponsePvEBattleReceive& reply);
    void SetupBattleOrganizationNewPvE(const HttpDefine::ResponseNewPvEBattleReceive& reply);
    Task FinalizeBattleSetup();

    EMode Mode() const { return mode; }
    void SetMode(EMode inMode) { mode = inMode; }
    bool IsPvE() const { return mode == EMode::PvE; }
    bool IsMultiRaid() const { return mode == EMode::MultiRaid; }
    bool IsBossBattle() const { return mode == EMode::NestInvBossSingle || mode == EMode::NestInvBossMulti; }
    bool IsNestInvasionBattle() const { return IsNestInvasion(mode); }
    bool IsTutorial() const;
    bool IsRetry() const { return isRetry; }
    bool IsAutoRetry() const { return AutoType == EAutoType::AutoRetry; }
    bool IsEnableAuto() const { return AutoType != EAutoType::None; }
    bool IsEnableFF() const { return SpeedType != ESpeedType::Normal; }
    bool IsWithoutRetry() const;
    bool IsWithoutRetry_Auto() const { return !IsMultiRaid() && IsWithoutRetry(); }
    bool IsWithoutContine() const;

    // The player's party; in a league then the opponent's.
    const std::vector<Party>& PartyDescList() const { return partyDescList; }
    // None in a league.
    const std::shared_ptr<BtlQuestDesc>& QuestDesc() const { return questDesc; }
    int WaveMax() const;
    // The first wave's, marked as not found, for a wave that the stage does not have.
    Placement GetWavePositions(int waveIndex) const;
    std::string BackGround() const;
    std::string GetBGMID(int waveIndex) const;
    static std::string GetDefaultPvpBgmId();
    std::string GetPvpBgmId() const { return _bgmPvE; }
    std::string SeasonEventCode() const;
    // From 0 to 99.
    int GetRndReserved(ERndReserved index) const;

    BtlResultInfo& ResultInfo() { return result; }
    const BtlResultInfo& ResultInfo() const { return result; }
    int UnitResult_Count() const { return static_cast<int>(result.units.size()); }
    // An id is an enemy's uuid, or an owned card's id in decimal. None, or -1, for a unit without a record.
    BtlResultInfo::Unit GetUnitResult(int index) const;
    BtlResultInfo::Unit GetUnitResult(const std::string& id) const { return GetUnitResult(GetUnitResultIndex(id)); }
    int GetUnitResultIndex(const std::string& id) const;
    DropBoxes GetDropBoxNum(int index) const;
    DropBoxes GetDropBoxNumTotal() const;
    // The server's answer to the report of a tower or raid battle; none before it.
    const std::shared_ptr<const HttpDefine::ResponseQuestBattleResult>& BattleResultData() const
    {
        return battleResultData;
    }
    void SetBattleResult(HttpDefine::ResponseQuestBattleResult reply);

    // The asset that stays from the login on, which the show's assets load and keep. What comes from it is none while
    // it is not loaded.
    Task LoadResidentResource(bool isReload);
    void CleanupResidentResource();
    bool IsLoadedResidentResource() const;
    const Asset<BattleResidentResource>& ResidentResource() const;
    Asset<BattleSoundParam> ResidentSoundParam() const;
    Asset<OstrelAvatarParam> ResidentAvatarParam() const;
    Asset<Template> GetAvatarBaseModel() const;
    Asset<Template> GetAvatarShadowModel() const;
    Asset<OstrelAvatarUnitParam> GetAvatarUnitParam(std::string_view id) const;
    Asset<OstrelAvatarEquipParam> GetAvatarEquipParam(std::string_view id) const;

    // The league's bonuses for the player's side and the opponent's.
    ParamCalculator::SPveEffectOvraParamElement pveEffectOvraParam;
    ParamCalculator::SPveEffectOvraParamElement pveEffectEnemyOvraParam;
    EncInt pvpLimitTurn = 10; // the first league plays by that of the last ranked battle
    RaidParamData raidParamData;
    std::vector<boostData> boostEffectList;
    bool IsFullSkip = false; // no sequences are played
    EAutoType AutoType = EAutoType::None;
    ESpeedType SpeedType = ESpeedType::Normal;

private:
    void _setupBattleData(const ResponseMasterDataBattleStage_Deep& stage, int seed);
    Party _setupBattleOrganization(const Organization::Data& organization);
    Party _setupBattleOrganization_Party(std::shared_ptr<UserPartyData> party,
                                         std::shared_ptr<UserPartyUnitData> friendLeader);
    void AddBoosts(const std::vector<ResponseMasterDataEventBoostEffect>& rows);
    void ChooseSeasonEvent(const std::string& date);
    void SetupLeague(const Organization::Data& player, const Organization::Data& opponent, const std::string& stageID,
                     const std::string& bgmID);
    void _initRndSeed(int seed);
    std::shared_ptr<UserQuestDetailData> QuestDetail() const;

    EMode mode = EMode::Quest;
    bool isRetry = false;
    std::vector<Party> partyDescList;
    std::shared_ptr<BtlQuestDesc> questDesc;
    std::string _backgroundPvE;
    std::string _bgmPvE;
    std::string seasonEventCode;
    std::array<int, static_cast<std::size_t>(ERndReserved::Count)> rndReserved{};
    BtlResultInfo result;
    std::shared_ptr<const HttpDefine::ResponseQuestBattleResult> battleResultData;
    // The battle resource registry and the resident asset; none without an installed maker.
    std::unique_ptr<HandOverAssets> assets;
};

} // namespace VQX::Battle

namespace VQX {
using Battle::BattleData;

namespace GameManager {
BattleData& GetBattleData();
}
} // namespace VQX
