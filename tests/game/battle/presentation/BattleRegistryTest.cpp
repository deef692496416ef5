/*
 * Checks which assets the set-up of a battle enters in the resource loader's registry, under which
 * names and for which waves, then how an entry is loaded and what the common resource holds. Most
 * tests take served sample replies, hand them to BattleData and run FinalizeBattleSetup, after
 * which the registry is read as plain rows. BattleData and the loader are shared objects, so rows
 * would pile up from one battle to the next without a reset between them.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/BattleSoundParam.h"
#include "game/battle/presentation/loading/BattleCommonResource.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BattleSkillParam.h"
#include "game/data/player/DataStore.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/ResidentTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using namespace HttpDefine;
using Kind = BattleLoadKind;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// One row of the registry as the tables below give it.
struct Row {
    Kind kind;
    std::string code;
    std::string bundle;
    std::string asset;
    // The element's waveBits: -1 has every bit set and so covers every wave, 0 covers none and
    // marks a load on demand, and other values combine the bits of single waves.
    int mask;

    // Compares all five fields, so a whole Row in a matcher demands an exact entry; checks that
    // care about one column use Field instead.
    bool operator==(const Row&) const = default;
    // GoogleTest finds this by its name and prints rows with it when a match fails.
    friend void PrintTo(const Row& row, std::ostream* out)
    {
        *out << static_cast<int>(row.kind) << " " << row.code << " " << row.bundle << " " << row.asset << " "
             << row.mask;
    }
};

// The result comes back through the outcome: it is passed by value, yet the caller's copy sees it,
// since copies share one state. A failed load sets it too, with null, so being done does not yet
// mean that there is an asset.
Task LoadCommonResource(Outcome<Asset<BattleCommonResource>> loaded)
{
    const auto load =
        AssetBundleManager::LoadAssetAsync<BattleCommonResource>(BattleDefine::BUNDLENAME_CMN, "btlcmnres");
    co_await load;
    loaded.Set(load ? load->GetAsset<BattleCommonResource>() : nullptr);
}

class BattleRegistryTest : public Testing::ResidentTest {
protected:
    // The data store comes first, because the master data and the login reply are put into it. The
    // reset at the end also empties the loader's request list, so a test starts without the rows
    // of another battle.
    BattleRegistryTest()
    {
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
        battle.Reset(false);
    }

    // Reads a reply straight from the test server's folder, without a request: "login2" becomes
    // api/v1/login2.json under it. One file can serve several reply types: the tower report is
    // parsed both as the floor's detail and as its battle.
    template <class Reply>
    static Reply Served(std::string_view endpoint)
    {
        const std::string path = fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), endpoint);
        return Json::Parse<Reply>(Files::Read(path).value()).value();
    }

    // Goes through a tower battle's set-up without its screens: mode, quest, party, and then
    // FinalizeBattleSetup. The registry is complete only when that task has ended, hence Finish.
    // The organization is put together by hand, since the report carries the party and the
    // friend's leader in a record of its own.
    void SetUpTower()
    {
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        const auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        battle.SetupBattleOrganization(organization);
        Finish(battle.FinalizeBattleSetup());
    }

    // Keeps the registry's order, on which the checks of the first and last scene depend.
    static std::vector<Row> Rows(Kind kind)
    {
        std::vector<Row> rows;
        for (const auto& element : Loader().RequestList())
            if (element->kind == kind)
                rows.push_back(
                    {element->kind, element->code, element->assetBundleName, element->assetName, element->waveBits});
        return rows;
    }

    // Looks through all kinds, since one code can stand for several assets, as the boss's entry
    // does with a motion and a scene. An empty result means that the code was not registered.
    static std::vector<Row> RowsOf(std::string_view code)
    {
        std::vector<Row> rows;
        for (const auto& element : Loader().RequestList())
            if (element->code == code)
                rows.push_back(
                    {element->kind, element->code, element->assetBundleName, element->assetName, element->waveBits});
        return rows;
    }

    static BattleResourceLoader& Loader() { return *BattleResourceLoader::Instance(); }

    BattleData& battle = GameManager::GetBattleData();
};

TEST_F(BattleRegistryTest, ATowerFloorEntersEachAssetOnceWithTheWavesThatNeedIt)
{
    SetUpTower();
    EXPECT_THAT(RowsOf("btlcmnres"),
                ElementsAre(Row{Kind::Prefab, "btlcmnres", "battle/battle_common", "btlcmnres", -1}));
    // Every voice type has its priority among the resident parameters.
    ASSERT_TRUE(battle.ResidentSoundParam());
    EXPECT_EQ(battle.ResidentSoundParam()->voices.size(), static_cast<std::size_t>(BattleDefine::EVoiceType::Max));
    EXPECT_THAT(RowsOf("scam_00"), ElementsAre(Row{Kind::Motion, "scam_00", "mot/scam/mot_scam_00", "scam_00", -1}));
    // The first enemy stands in both waves.
    const std::string enemyModel = battle.QuestDesc()->parties[0]->charas[0]->ModelMasterID();
    // Without a model name the next check would search for an empty code and fail for a misleading
    // reason.
    ASSERT_FALSE(enemyModel.empty());
    // Bits 1 and 2 together make 3: one row for both waves, not a row for each.
    EXPECT_THAT(RowsOf(enemyModel), ElementsAre(Field(&Row::mask, 3)));
    // On demand: the chain and victory motions; every wave: the avatar's parts.
    EXPECT_THAT(RowsOf("ch0000_chn"), ElementsAre(Field(&Row::mask, 0))); // of the victory every warden shares
    EXPECT_THAT(RowsOf("MDL_HAIR_0002_00"), ElementsAre(Field(&Row::mask, -1)));
    // The boss's entry: its motion set and its cutscene scene, on demand.
    EXPECT_THAT(RowsOf("en0001_ent"),
                UnorderedElementsAre(
                    Row{Kind::Motion, "en0001_ent", "mot/en0001/mot_en0001_ent", "en0001_ent", 0},
                    Row{Kind::SceneFromBundle, "en0001_ent", "battle/scene/en0001/scene_en0001_ent", "en0001_ent", 0}));
    // The portraits of the unit buttons, kept for every wave.
    EXPECT_THAT(RowsOf("ICN_02_CARD_0002_01"), ElementsAre(Row{Kind::UIOvraIcon, "ICN_02_CARD_0002_01",
                                                               "unitcard/02/card_0002_01", "ICN_02_CARD_0002_01", -1}));
    // The support card's sequence and its picture in the hand.
    EXPECT_THAT(RowsOf("SEQ_SUP"), ElementsAre(Field(&Row::mask, -1)));
    // A single matcher also demands a single row: the sample party brings one support card.
    EXPECT_THAT(Rows(Kind::UISupIcon), ElementsAre(Field(&Row::code, HasSubstr("SUP_0002_02"))));
    EXPECT_THAT(Rows(Kind::SceneFromBuiltIn).size(), 11);
    EXPECT_EQ(Rows(Kind::SceneFromBuiltIn)[0].code, BattleDefine::SCENENAME_UI_MAIN);
    EXPECT_EQ(Loader().Find(BattleDefine::SCENENAME_UI_POP, Kind::SceneFromBuiltIn)->isNoUnloadWave, true);
    EXPECT_EQ(Rows(Kind::SceneFromBundle).back().code, "bg0001");
}

// Each warden's voice: what she says in any battle and in the player's party every wave; her victory and special move
// on demand, and the entry's of the one who enters. A bank that is named but not shipped registers nothing and is said
// in the log.
TEST_F(BattleRegistryTest, AWardensVoiceBanksAreRegisteredAndAMissingOneIsSaid)
{
    SetUpTower();
    const std::string stem = "VO_BTL_OVRA_0002_00_";
    // The names follow from the bank: VO_BTL_OVRA_0002_00_CMN lies in the bundle
    // sound/vo_btl_ovra_0002_00_cmn, in lower case, while the asset keeps its capitals and gains
    // ".acb".
    for (const auto& [bank, mask] : {std::pair{"CMN", -1}, {"PL", -1}, {"VIC", 0}, {"OHG", 0}})
        EXPECT_THAT(RowsOf(stem + bank),
                    ElementsAre(Row{Kind::Sound, stem + bank, "sound/" + Strings::ToLower(stem + bank),
                                    stem + bank + ".acb", mask}))
            << bank;
    // The filter leaves the warden's number open, so the check does not depend on who enters, only
    // on there being exactly one such bank.
    const auto entries = std::ranges::count_if(Rows(Kind::Sound), [](const Row& row) {
        return row.code.starts_with("VO_BTL_OVRA_") && row.code.ends_with("_00_ENT") && row.mask == 0;
    });
    EXPECT_EQ(entries, 1);

    // The log is switched on for this one call, as the message is read from the captured error
    // stream. Taking the text also ends the capture, so it has to follow the call.
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Loader().RegisterVoice("VO_BTL_OVRA_9999_00_CMN", -1);
    const std::string logged = testing::internal::GetCapturedStderr();
    Log::SetEnabled(false);
    EXPECT_THAT(logged, HasSubstr("not exists voice bank. name=VO_BTL_OVRA_9999_00_CMN"));
    EXPECT_THAT(RowsOf("VO_BTL_OVRA_9999_00_CMN"), IsEmpty());
}

TEST_F(BattleRegistryTest, ALeaguesOpponentIsRegisteredAsAPlayersPartyAndARaidAsItsOwnParty)
{
    auto ranked = Served<ResponseNewPvEBattleReceive>("pvp/battle_start/_");
    battle.SetupBattleOrganizationNewPvE(ranked);
    Finish(battle.FinalizeBattleSetup());
    ASSERT_EQ(battle.PartyDescList().size(), 2);
    // Both sides' members every wave, none from a stage; the league's background is kept across waves.
    for (const auto& party : battle.PartyDescList())
        for (const auto& chara : party->charas)
            if (!chara->ModelMasterID().empty())
                EXPECT_THAT(RowsOf(chara->ModelMasterID()), ElementsAre(Field(&Row::mask, -1)));
    EXPECT_THAT(RowsOf("scam_00"), ElementsAre(Field(&Row::mask, -1)));
    std::string bundle, asset;
    BattleDefine::CreateBackgroundBundle(battle.BackGround(), bundle, asset);
    // The names are derived by the same function from the battle's own background, so the check
    // holds for whichever background the reply names.
    const auto background = Loader().Find(asset, Kind::SceneFromBundle);
    ASSERT_TRUE(background) << battle.BackGround();
    EXPECT_TRUE(background->isNoUnloadWave);

    // The raid below shares codes such as btlcmnres with the league battle; rows left over from it
    // would satisfy the raid's checks without the raid registering anything.
    battle.Reset(false);
    EXPECT_THAT(Loader().RequestList(), IsEmpty());
    battle.SetMode(BattleData::EMode::MultiRaid);
    ResponseBattleOrganization organization;
    organization.battle_organization_data.MakePresent() =
        *Served<ResponseRaidQuestDetailBattle>("raid/report").raid_battle_data;
    battle.SetupBattleOrganizationRaid(organization, {.breakHPPercent = 0, .breakMax = 400000});
    Finish(battle.FinalizeBattleSetup());
    EXPECT_THAT(RowsOf("btlcmnres"), ElementsAre(Field(&Row::mask, -1)));
    EXPECT_THAT(RowsOf("SE_CMN_BTL"), ElementsAre(Field(&Row::kind, Kind::Sound)));
}

TEST_F(BattleRegistryTest, RegisteringAgainOnlyAddsWaves)
{
    // Registers by hand, without a battle's set-up, so the rows and their order are exactly those
    // of the calls below.
    BattleResourceLoader& loader = Loader();
    loader.RegisterMotion("scam_00", -1);
    loader.RegisterMotion("scam_00", -1);
    loader.RegisterModel("EN_0009", 1);
    // The wave bits are joined in the existing row: 1 | 4 = 5.
    loader.RegisterModel("EN_0009", 4);
    // A motion's bundle path contains its group, as "scam" in mot/scam/mot_scam_00. A name that
    // yields none adds no row, so the list of motions below still has one entry.
    loader.RegisterMotion("abcdefghi", -1); // nine characters: no group
    EXPECT_THAT(Rows(Kind::Motion), ElementsAre(Field(&Row::mask, -1)));
    EXPECT_THAT(Rows(Kind::Model), ElementsAre(Row{Kind::Model, "EN_0009", "mdl/mdl_en_0009", "MDL_EN_0009", 5}));
    // Kind::Invalid matches an element of any kind: the model stands at 1, behind the motion at 0.
    // Asked for as a motion, the same code is not found and gives -1.
    EXPECT_EQ(loader.IndexOf("EN_0009", Kind::Invalid), 1);
    EXPECT_EQ(loader.IndexOf("EN_0009", Kind::Motion), -1);
    EXPECT_EQ(loader.GetAssetBundleLoadProgress(), 0);

    loader.Clear();
    EXPECT_THAT(loader.RequestList(), IsEmpty());
}

// A load of one element beside the together-load of the chain's pictures, which starts it first or second: the single
// load's callback runs once on the loaded element whichever of them finished it, and only after it has loaded.
TEST_F(BattleRegistryTest, ALoadBesideATogetherLoadOfTheSameElementRunsItsCallbackOnceItHasLoaded)
{
    SetUpTower();
    BattleResourceLoader* const loader = &Loader();
    const std::vector<BattleResourceLoader::ElementPtr>& elements = loader->RequestList();
    const auto picture = std::ranges::find_if(elements, [](const auto& e) { return e->kind == Kind::UIOvraCut; });
    ASSERT_NE(picture, elements.end());
    const BattleResourceLoader::ElementPtr element = *picture;
    loader->PrefetchAssetBundleByName(element->assetBundleName, element->kind);
    for (const bool isTogetherFirst : {false, true}) {
        SCOPED_TRACE(isTogetherFirst ? "the together-load first" : "the single load first");
        // Made anew for each round and shared with the callback, which is copied into the task: a
        // second call within a round would show as 2.
        const auto calls = std::make_shared<int>(0);
        const auto loadedAtCall = std::make_shared<bool>(false);
        // Both lambdas only build a task when they are called, so the order of the two StartTask
        // calls below decides which load reaches the element first.
        const auto single = [loader, element, calls, loadedAtCall] {
            return loader->LoadResourceCoroutineSingle(element->code, element->kind,
                                                       [loader, calls, loadedAtCall](BattleLoadElem& loaded) {
                                                           // Whether the resource is there is noted at the
                                                           // moment of the call; asked after both tasks have
                                                           // ended, the answer would be yes even for a callback
                                                           // that ran too early.
                                                           ++*calls;
                                                           *loadedAtCall = loader->ExistsResourceImage(loaded.code);
                                                           return 0;
                                                       });
        };
        const auto together = [loader, element] {
            return loader->LoadResourcesTogether({element->code}, element->kind);
        };
        const TaskHandle first = GameManager::StartTask(isTogetherFirst ? together() : single());
        const TaskHandle second = GameManager::StartTask(isTogetherFirst ? single() : together());
        // A handle turns false when its task ends. Both are awaited, since either load may be the
        // one that finishes the element while the other still waits for it.
        ASSERT_TRUE(StepUntil([&first, &second] { return !first && !second; }));
        EXPECT_EQ(*calls, 1);
        EXPECT_TRUE(*loadedAtCall);
        EXPECT_EQ(element->result, BattleLoadElem::Result::Done);
        // Puts the element back to None; otherwise the second round would find it loaded already
        // and the order of the two loads would no longer matter.
        Finish(loader->UnloadResourceCoroutineSingle(element->code, element->kind));
        ASSERT_EQ(element->result, BattleLoadElem::Result::None);
    }
}

TEST_F(BattleRegistryTest, TheCommonResourceHasEveryListAndTheHitsAreFoundByTheirNames)
{
    const Outcome<Asset<BattleCommonResource>> loaded;
    Finish(LoadCommonResource(loaded));
    ASSERT_TRUE(loaded.IsDone());
    const Asset<BattleCommonResource> common = *loaded;
    ASSERT_TRUE(common && common->seqParam && common->textBankAsset);
    const BattleSeqParam::Data& params = *common->seqParam;
    EXPECT_FALSE(params.units.empty() || params.timings.empty() || params.atks.empty());
    // The lookup goes by codeHash, which the asset stores beside the name; an entry whose two
    // fields disagree could not be found by its name.
    ASSERT_EQ(params.hits.size(), 11);
    for (const auto& hit : params.hits)
        EXPECT_EQ(hit.codeHash, BattleDefine::StringToHash(hit.code)) << hit.code;
    EXPECT_EQ(BattleSeqParam::FindHit(params, BattleSeqParam::HitParam::HashMiss)->code, "Miss");
    // A hash that belongs to no entry gives the ordinary "Hit" instead of null, so the result can
    // be used without a check.
    EXPECT_EQ(BattleSeqParam::FindHit(params, 12345)->code, "Hit");
    // Every effect a notice shows has its display entry, and the classes follow the entries' bits.
    ASSERT_TRUE(common->skillParam);
    const BattleSkillParam& skills = *common->skillParam;
    for (const int type : {216, 800, 402, 403, 404, 469})
        EXPECT_TRUE(std::ranges::any_of(skills.seds, [type](const auto& sed) {
            return static_cast<int>(sed.effType) == type;
        })) << type;
    EXPECT_TRUE(skills.IsBuff(EBtlEffectType::OffUp));
    // Either class will do here: the check only demands that the effect is not left without one.
    EXPECT_TRUE(skills.IsDebuff(EBtlEffectType::BlkChn) || skills.IsStAli(EBtlEffectType::BlkChn));
    EXPECT_FALSE(skills.IsBuff(EBtlEffectType::Paralysis));
    // Texts are looked up by the hash of their ID, so an ID missing from the bank shows only as a
    // failed lookup; the message names it.
    for (const char* id : {"BATTLE_CMDSTAT_NOHGI", "BATTLE_CONTINUE_CONFIRM_MESSAGE", "TXT_BTL_GID_500"})
        EXPECT_TRUE(common->textBankAsset->FindText(ResourceTextBank::StringToHash(id))) << id;
}

} // namespace
} // namespace VQX::Battle
