/*
 * Holds what a battle is given before it starts and what it hands back: quest, parties,
 * placements, resident assets and results. GameManager keeps one instance, reached through
 * GetBattleData and emptied by Reset between battles. Many getters branch on whether questDesc is
 * set and use the PvE values or a neutral default without it. The assets come from a maker
 * installed from outside; when there is none, the resource methods do nothing or return null.
 */
#include "game/battle/handover/BattleData.h"

#include "engine/assets/Template.h"
#include "engine/base/PerRun.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/handover/HandOverAssets.h"
#include "game/battle/handover/HandOverSeams.h"
#include "game/core/run/HubValues.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/resources/resident/ResidentResources.h"

namespace VQX::Battle {
namespace {

constexpr std::array<std::string_view, 3> TutorialQuestIds = {"QST_01_00_01_01", "QST_01_00_01_02", "QST_01_00_01_04"};

PerRun<BattleData> handOver;

// Whole hundredths become units on the ground plane: (250, -120) gives (2.5, 0, -1.2), or (-2.5,
// 0, -1.2) when mirrored. The cast comes before the division, which would otherwise cut off the
// fraction.
Vector3 PointOnGround(int hundredthsX, int hundredthsZ, bool isMirrored)
{
    const float x = static_cast<float>(hundredthsX) / 100;
    return {isMirrored ? -x : x, 0, static_cast<float>(hundredthsZ) / 100};
}

template <class T>
Asset<T> FindByName(const std::vector<Asset<T>>& assets, std::string_view name)
{
    // Empty entries are skipped, and the first asset of that name wins. Null means that none has
    // it.
    const auto found =
        std::ranges::find_if(assets, [&](const Asset<T>& asset) { return asset && asset->Name() == name; });
    return found == assets.end() ? nullptr : *found;
}

HandOverAssetsMaker& InstalledMaker()
{
    // Made on first use, so that a maker can be installed during static initialization, whatever
    // the order of the source files.
    static HandOverAssetsMaker maker;
    return maker;
}

} // namespace

Placement BattleData::CreatePositions(const std::shared_ptr<MASTER_DATA_BATTLE_PATTERN>& pattern, bool isClient)
{
    if (!pattern)
        return {};
    // The pattern's Y is depth on the ground and goes into z. For the client the x values are
    // mirrored, so that one pattern serves both sides facing each other.
    Placement placement = {.centerPos = PointOnGround(pattern->CenterPosX(), pattern->CenterPosY(), isClient),
                           .isFound = true};
    for (int place = 0; place < MASTER_DATA_BATTLE_PATTERN::PositionCount; ++place)
        placement.positions[place] =
            PointOnGround(pattern->GetEnemyPosX(place), pattern->GetEnemyPosY(place), isClient);
    return placement;
}

Placement BattleData::CreatePositions(const std::string& patternMasterID, bool isClient)
{
    return CreatePositions(GameManager::GetMasterSack().GetBattlePattern(patternMasterID), isClient);
}

// Has to run before the BattleData is created, because its constructor asks for the assets once
// and never again.
void InstallHandOverAssets(HandOverAssetsMaker make)
{
    InstalledMaker() = std::move(make);
}

std::unique_ptr<HandOverAssets> MakeHandOverAssets()
{
    return InstalledMaker() ? InstalledMaker()() : nullptr;
}

BattleData::BattleData() : assets(MakeHandOverAssets()) {}

BattleData::~BattleData() = default;

// On a retry the registry and what it has loaded carry over to the repeated battle.
void BattleData::Reset(bool inIsRetry)
{
    // The mode, the reserved random numbers, and the PvE background and music are not touched here
    // and keep their values from the last battle until they are set anew.
    isRetry = inIsRetry;
    if (!inIsRetry && assets)
        assets->ForgetRegistrations();
    questDesc = nullptr;
    partyDescList.clear();
    pveEffectOvraParam = {};
    pveEffectEnemyOvraParam = {};
    result.Reset();
    seasonEventCode.clear();
    battleResultData = nullptr;
    boostEffectList.clear();
}

bool BattleData::IsTutorial() const
{
    const std::string questID = GameManager::GetUserData().SelectQuestTemp().QuestDetailID();
    return mode == EMode::Quest && std::ranges::find(TutorialQuestIds, questID) != TutorialQuestIds.end();
}

std::shared_ptr<UserQuestDetailData> BattleData::QuestDetail() const
{
    return questDesc ? questDesc->questDetailData : nullptr;
}

bool BattleData::IsWithoutRetry() const
{
    const bool followsQuest = mode == EMode::Quest || mode == EMode::MultiRaid;
    // Without a quest detail, or in any other mode, there is no retry.
    return !followsQuest || !QuestDetail() || QuestDetail()->IsWithoutRetry();
}

bool BattleData::IsWithoutContine() const
{
    // These two modes go by their own received data and ignore the quest. Of the rest, only Quest
    // can allow a continue; a MultiRaid, which may allow a retry, cannot.
    if (mode == EMode::NestInvEnemy || mode == EMode::NestInvBossSingle)
        return GameManager::GetNestInvData().RecieveData().IsWithoutContinue();
    return mode != EMode::Quest || !QuestDetail() || QuestDetail()->IsWithoutContinue();
}

int BattleData::WaveMax() const
{
    return questDesc ? static_cast<int>(questDesc->parties.size()) : 1;
}

Placement BattleData::GetWavePositions(int waveIndex) const
{
    if (!questDesc || questDesc->parties.empty())
        return {};
    // An index out of range borrows the first wave's placement but says so through isFound: with
    // two parties, index 5 returns that of party 0 with isFound false.
    const bool isFound = IsIndexOf(questDesc->parties, waveIndex);
    Placement placement = questDesc->parties[isFound ? waveIndex : 0]->placement;
    placement.isFound = isFound;
    return placement;
}

std::string BattleData::BackGround() const
{
    return questDesc ? questDesc->BackGround() : _backgroundPvE;
}

std::string BattleData::GetBGMID(int waveIndex) const
{
    return questDesc ? ElementOrEmpty(questDesc->bgms, waveIndex) : _bgmPvE;
}

std::string BattleData::SeasonEventCode() const
{
    const int testNumber = GameManager::GetHubValues().TestSeasonEventNo;
    // A test number of 0 or more replaces the real code, padded to two digits: 7 gives EV07. A
    // negative one leaves the real code in force.
    return testNumber >= 0 ? fmt::format("EV{:02}", testNumber) : seasonEventCode;
}

int BattleData::GetRndReserved(ERndReserved index) const
{
    return ElementOrEmpty(rndReserved, static_cast<int>(index));
}

BtlResultInfo::Unit BattleData::GetUnitResult(int index) const
{
    return ElementOrEmpty(result.units, index);
}

int BattleData::GetUnitResultIndex(const std::string& id) const
{
    return IndexOfRecord(result.units, result.FindUnitByID(id));
}

DropBoxes BattleData::GetDropBoxNum(int index) const
{
    const auto record = GetUnitResult(index);
    // A unit without a record counts as having no boxes.
    return record ? record->CountDropBoxes() : DropBoxes{};
}

DropBoxes BattleData::GetDropBoxNumTotal() const
{
    // Normal and rare boxes are summed apart: units with 2 and 1, and with 1 and 0, give 3 normal
    // and 1 rare.
    DropBoxes total;
    for (const auto& record : result.units) {
        const DropBoxes boxes = record->CountDropBoxes();
        total.normal += boxes.normal;
        total.rare += boxes.rare;
    }
    return total;
}

void BattleData::SetBattleResult(HttpDefine::ResponseQuestBattleResult reply)
{
    battleResultData = std::make_shared<HttpDefine::ResponseQuestBattleResult>(std::move(reply));
}

// Resident

Task BattleData::LoadResidentResource(bool isReload)
{
    // Without assets the caller gets an empty task.
    return assets ? assets->LoadResident(isReload) : Task{};
}

void BattleData::CleanupResidentResource()
{
    if (assets)
        assets->CleanupResident();
}

bool BattleData::IsLoadedResidentResource() const
{
    // Loaded means that both parameter sets are there; one alone is not enough.
    return ResidentAvatarParam() && ResidentSoundParam();
}

const Asset<BattleResidentResource>& BattleData::ResidentResource() const
{
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const Asset<BattleResidentResource> none;
    return assets ? assets->Resident() : none;
}

Asset<BattleSoundParam> BattleData::ResidentSoundParam() const
{
    return assets ? assets->ResidentSoundParam() : nullptr;
}

Asset<OstrelAvatarParam> BattleData::ResidentAvatarParam() const
{
    return assets ? assets->ResidentAvatarParam() : nullptr;
}

Asset<Template> BattleData::GetAvatarBaseModel() const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    // Only the first model of the list serves as the base.
    return avatars ? ElementOrEmpty(avatars->avatarBaseModelList, 0) : nullptr;
}

Asset<Template> BattleData::GetAvatarShadowModel() const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? avatars->avatarShadowPrefab : nullptr;
}

Asset<OstrelAvatarUnitParam> BattleData::GetAvatarUnitParam(std::string_view id) const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? FindByName(avatars->avatarUnitParamList, id) : nullptr;
}

Asset<OstrelAvatarEquipParam> BattleData::GetAvatarEquipParam(std::string_view id) const
{
    const Asset<OstrelAvatarParam> avatars = ResidentAvatarParam();
    return avatars ? FindByName(avatars->avatarEquipParamList, id) : nullptr;
}

} // namespace VQX::Battle

namespace VQX::GameManager {

BattleData& GetBattleData()
{
    return *Battle::handOver;
}

void ClearBattleData()
{
    // Clears as for a new battle and not a retry, so the asset registrations are forgotten too.
    GetBattleData().Reset(false);
}

namespace {

Task LoadBattleResident()
{
    return GetBattleData().LoadResidentResource(false);
}

} // namespace

BattleResidentSteps BattleResidentOfHandOver()
{
    // Both steps look up the battle data when they run and hold no reference to it, so they act on
    // the instance that is current at that time.
    return {.load = LoadBattleResident, .cleanup = [] { GetBattleData().CleanupResidentResource(); }};
}

} // namespace VQX::GameManager
