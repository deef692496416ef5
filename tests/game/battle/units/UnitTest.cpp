/*
 * Runs battle units through their life in a tower fight: taking base values, choosing voice cues,
 * tallying damage, showing a model, dying and switching spring bones. The base fixture turns a
 * served reply into a quest and a player party, and its helpers put one descriptor at a time into
 * a party and give the model coroutine a frame to run. Derived fixtures swap in their own
 * presentation hooks before a unit is made, because the model is looked up while the unit is being
 * built. The hooks are shared by the whole process, so the base fixture keeps the earlier ones and
 * puts them back.
 */
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SpringBone.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/battle/units/BattleUnitShow.h"
#include "game/battle/units/BattleVoices.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/player/DataStore.h"
#include "game/data/wire/battle/BattleReportRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "tests/server/GameServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using HttpDefine::ResponseTowerFloorDetail;
using HttpDefine::ResponseTowerFloorDetailBattle;
using Voice = BattleDefine::EVoiceType;

// The tower's first floor handed over: the player's party with a friend, and the first wave's voids.
class UnitTest : public Testing::EngineTest {
protected:
    // The data store and the sample master data come first, since the descriptors made below draw
    // on them. The same served reply is then parsed as two types: one carries the quest, the other
    // the player's and the friend's battle data, which is repacked as an organization reply. The
    // player's side becomes team 0 and the foes team 1.
    UnitTest()
    {
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        battle.SetMode(BattleData::EMode::Tower);
        const auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        HttpDefine::ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        players = battle.SetupBattleOrganization(organization);
        client->SetTeam(0);
        enemy->SetTeam(1);
    }

    // Hooks installed by a derived fixture capture that fixture's address, so the earlier ones
    // must be back before the next test runs.
    ~UnitTest() override
    {
        InstallBattleObjectPresentation(installed);
        InstallBattleUnitShow(installedShow);
    }

    // The reply is read from the server's replies folder on disk, with no request made. Neither a
    // failed read nor a failed parse has a fallback here.
    template <class Reply>
    static Reply Served(std::string_view endpoint)
    {
        const std::string path = fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), endpoint);
        return Json::Parse<Reply>(Files::Read(path).value()).value();
    }

    // The order matters: the unit is initialised with its party, joins it, and only then starts
    // building its model. The single step gives the coroutine its frame, so callers can look at
    // the model, or its absence, as soon as this returns.
    Ref<BattleUnit> Unit(std::shared_ptr<BtlPartyCharaDesc> chara, const std::shared_ptr<BattleParty>& party)
    {
        const auto unit = GameObject::Create("Unit")->AddComponent<BattleUnit>();
        unit->Init(std::move(chara), party);
        party->AddUnit(unit);
        unit->Start(unit->CreateModelCoroutine());
        Step();
        return unit;
    }

    // Returns null when no descriptor in the player's party has this sound id, so tests assert on
    // the result before using it.
    Ref<BattleUnit> Player(const std::string& soundId)
    {
        for (const auto& chara : players->charas) {
            if (chara->SoundMasterID() == soundId)
                return Unit(chara, client);
        }
        return nullptr;
    }

    // Takes the first character of the quest's first party and enters it on the enemy side.
    Ref<BattleUnit> Void() { return Unit(battle.QuestDesc()->parties[0]->charas[0], enemy); }

    // The loaded assets of a battle's registry that holds only the void's model, made from that original.
    static std::function<Asset<Resource>(std::string_view)> VoidModel(const Ref<GameObject>& original)
    {
        // The lambda holds the asset by value, which keeps it for as long as the hook is
        // installed. A code other than EN_0001 gets an empty asset, the same as a model that was
        // never loaded.
        const Asset<Resource> model = MakeAsset<Template>(original);
        return [model](std::string_view code) { return code == "EN_0001" ? model : Asset<Resource>(); };
    }

    // Drops the return value and starts from a fresh cue, so a part that the unit leaves unset
    // reads as empty text.
    static std::pair<std::string, std::string> Cue(BattleUnit& unit, Voice voice)
    {
        VoiceCue cue;
        unit.GetVoiceCue(cue, voice);
        return {cue.bank, cue.cue};
    }

    // These two are initialised before the constructor body and before any derived constructor, so
    // they hold the hooks as they were before a test changed them. Derived fixtures also copy
    // them, to replace single hooks and keep the rest.
    const BattleObjectPresentation installed = GetBattleObjectPresentation();
    const BattleUnitShow installedShow = GetBattleUnitShow();
    BattleData& battle = GameManager::GetBattleData();
    std::shared_ptr<BtlPartyDesc> players;
    std::shared_ptr<BattleParty> client = std::make_shared<BattleParty>();
    std::shared_ptr<BattleParty> enemy = std::make_shared<BattleParty>();
};

TEST_F(UnitTest, AUnitTakesItsBaseValuesSkillsAndPlaceFromItsDescriptor)
{
    const auto foe = Void();
    EXPECT_EQ(foe->Life(), 520);
    EXPECT_EQ(foe->NowHp(), 520);
    EXPECT_EQ(foe->ResPoison(), 20);
    // Only the player's unit has a command selection, and it begins at None; for the foe the
    // pointer is empty.
    EXPECT_FALSE(foe->CmdSel());
    EXPECT_EQ(foe->GetAttackSequence(), "SEQDEF_ATKN");
    const auto leader = Player("OVRA_0002");
    ASSERT_TRUE(leader);
    EXPECT_TRUE(leader->IsLeader());
    ASSERT_TRUE(leader->CmdSel());
    EXPECT_EQ(leader->CmdSel()->type, BattleUnit::CmdSelType::None);
    EXPECT_EQ(leader->GetDispLine(), leader->Line());
}

TEST_F(UnitTest, VoicesComeFromTheBanksOfTheSide)
{
    const auto friendUnit = Player("OVRA_0006");
    ASSERT_TRUE(friendUnit);
    const auto bigDamage = Cue(*friendUnit, Voice::Damage_Big);
    EXPECT_EQ(bigDamage.first, "VO_BTL_OVRA_0006_00_CMN");
    EXPECT_EQ(bigDamage.second, "IGV_OVRA_0006_DAMAGE_03");
    EXPECT_EQ(Cue(*friendUnit, Voice::Counter).second, "IGV_OVRA_0006_COUNTER_00");
    // Nothing follows the last underscore because the unit is in no battle; with the season code
    // EV03 the same voice ends in VICTORY_EV03.
    EXPECT_EQ(Cue(*friendUnit, Voice::Win_Event).second, "IGV_OVRA_0006_VICTORY_");
    // Outside the client party (here: no controller names one) there is no player bank, but the victory bank stays.
    EXPECT_EQ(Cue(*friendUnit, Voice::Defeat_Enemy).first, "");
    EXPECT_EQ(Cue(*friendUnit, Voice::Win_Default).first, "VO_BTL_OVRA_0006_00_VIC");
    // The attack voice has three variants and the unit may pick any of them, so the test can't
    // name one.
    EXPECT_THAT(Cue(*friendUnit, Voice::Attack_Default).second,
                testing::AnyOf("IGV_OVRA_0006_ATTACK_00", "IGV_OVRA_0006_ATTACK_01", "IGV_OVRA_0006_ATTACK_02"));

    // The return value and the cue text are separate answers: Attack_Kakeai is accepted and still
    // leaves the text empty, while the three voices after it are refused outright.
    VoiceCue cue;
    EXPECT_TRUE(friendUnit->GetVoiceCue(cue, Voice::Attack_Kakeai));
    EXPECT_TRUE(cue.cue.empty());
    EXPECT_FALSE(friendUnit->GetVoiceCue(cue, Voice::Kakeai_Base));
    EXPECT_FALSE(friendUnit->GetVoiceCue(cue, Voice::Ohgi_Default));
    EXPECT_FALSE(friendUnit->GetVoiceCue(cue, Voice::Max));
}

// What a unit says in season and the damage it is dealt follow the battle it fights in: a unit on its own speaks out
// of season and tallies nothing, whatever the hand-over record holds.
TEST_F(UnitTest, AUnitSpeaksInItsBattlesSeasonAndTalliesInTheRecordItsBattleKeeps)
{
    const auto foe = Void();
    const auto warden = Player("OVRA_0006");
    ASSERT_TRUE(warden);
    // Looks the record up anew by the foe's uuid on each call, so it sees what later hits have
    // added.
    const auto damageTaken = [this, &foe] { return int(battle.GetUnitResult(foe->Data().uuid())->RecvDamage); };
    BtlDamageInfo hit;
    // Neither party has a battle yet, so this hit of 100 leaves the record at 0.
    foe->ApplyTakeDamage(100, warden.Get(), hit);
    EXPECT_EQ(damageTaken(), 0);
    EXPECT_EQ(Cue(*warden, Voice::Win_Event).second, "IGV_OVRA_0006_VICTORY_");

    const auto fought = std::make_shared<BattleState>();
    fought->terms.seasonEventCode = "EV03";
    // The battle gets the address of the hand-over's own result, which is where the lambda above
    // reads. Without this line the tally would have no way to that record.
    fought->SetResult(&battle.ResultInfo());
    for (const auto& party : {client, enemy}) {
        party->SetBattle(fought);
        fought->partyHolder.push_back(party);
    }
    // The same hit again brings the record to 100 and not 200, so the earlier one was not merely
    // held back.
    foe->ApplyTakeDamage(100, warden.Get(), hit);
    EXPECT_EQ(damageTaken(), 100);
    EXPECT_EQ(Cue(*warden, Voice::Win_Event).second, "IGV_OVRA_0006_VICTORY_EV03");
}

// As her command is asked for, a warden near death says so before she mourns a fallen ally, and that before she
// tells of a full gauge.
TEST_F(UnitTest, TheCommandVoiceIsTheFirstOfNearDeathAnAllyDownAndAFullGauge)
{
    const auto leader = Player("OVRA_0002");
    const auto ally = Player("OVRA_0006");
    ASSERT_TRUE(leader && ally);
    // Each condition below is added while the earlier ones stay true: the gauge is still full when
    // the ally falls, and both still hold when the leader's life drops to 1. Each change of voice
    // therefore shows precedence and not just the latest event.
    EXPECT_EQ(leader->CommandVoice(), Voice::CmdInput_Default);
    leader->Status().SetNowGauge(leader->Status().MaxGauge());
    EXPECT_EQ(leader->CommandVoice(), Voice::CmdInput_GaugeFull);
    ally->SetNowHp(0);
    EXPECT_EQ(leader->CommandVoice(), Voice::CmdInput_AllyDead);
    leader->SetNowHp(1);
    EXPECT_EQ(leader->CommandVoice(), Voice::CmdInput_NearDeath);
}

// The leader's line ends in the last two characters of its bank's name; a bank named shorter than that has no line.
TEST_F(UnitTest, ALeaderLineEndsInTheBanksLastTwoCharactersAndAShorterBankHasNone)
{
    const auto chara = battle.QuestDesc()->parties[0]->charas[0];
    const std::string prefix = "IGV_" + chara->SoundMasterID();
    // The last two characters of VO_BTL_LEAD_07 are 07, and a bank named just 07 gives the same
    // line. The one-character name 7 is too short, so the cue is refused and its text stays empty.
    for (const auto& [bank, line] : std::vector<std::pair<std::string, std::string>>{
             {"VO_BTL_LEAD_07", prefix + "_JINGI_07"}, {"07", prefix + "_JINGI_07"}, {"7", ""}}) {
        // The bank is written into the enemy's master data before the unit is made, so each round
        // speaks from its own row.
        chara->EnemyData()->GetSkillSoundId.Set(2, bank);
        const auto foe = Unit(chara, enemy);
        VoiceCue cue;
        EXPECT_EQ(foe->GetVoiceCue(cue, Voice::Leader_Default), !line.empty()) << bank;
        EXPECT_EQ(cue.cue, line) << bank;
    }
}

TEST_F(UnitTest, AnEnemySpeaksOnlyFromItsCommonBank)
{
    // The player-side unit above does get a victory bank for Win_Default; a foe is refused that
    // voice, as well as the ones for defeating an enemy and for entering.
    const auto foe = Void();
    VoiceCue cue;
    EXPECT_FALSE(foe->GetVoiceCue(cue, Voice::Defeat_Enemy));
    EXPECT_FALSE(foe->GetVoiceCue(cue, Voice::Win_Default));
    EXPECT_FALSE(foe->GetVoiceCue(cue, Voice::Enter_Default));
}

TEST_F(UnitTest, AMissingEnemyTemplateIsLoggedAndTheUnitGoesOnWithoutAModel)
{
    // The model is looked up inside Void(), so logging and the capture must both be on before that
    // call. Logging is switched off again afterwards to keep the other tests quiet.
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    const auto foe = Void();
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetEnabled(false);
    EXPECT_THAT(log, testing::HasSubstr("modelPrefab is null.EN_0001"));
    EXPECT_FALSE(foe->IsCreatedModel());
    // The animation store does not depend on the model, so code that asks for it still gets one.
    EXPECT_TRUE(foe->GetAnimStore(BattleUnit::AnimStoreType::Battle));
    EXPECT_FALSE(foe->IsDisp());
}

// A void with one skinned renderer, which fades away as it dies.
class DeathTest : public UnitTest {
protected:
    // Starts from the hooks that were already installed and replaces only the parameters and the
    // asset lookup. The template has to exist first, because the asset is made from it.
    DeathTest()
    {
        unitParam.dead_sec0 = 0;
        unitParam.dead_sec1 = -1;
        // The fade begins 0.2 seconds into the death and lasts 0.5, so it is over at 0.7. A length
        // of 0 means no dissolve.
        unitParam.dead_dis0 = 0.2f;
        unitParam.dead_dis1 = 0.5f;
        original = GameObject::CreateIn(*Scenes::Templates(), "MDL_EN_0001");
        const auto body = GameObject::Create("Body", original)->AddComponent<SkinnedMeshRenderer>();
        body->SetSharedMaterials({Material::Create("toon")});
        BattleObjectPresentation presentation = installed;
        // Hands out the address of the fixture's member, so a test can still change a value after
        // this constructor has run.
        presentation.unitParam = [this](BattleObject&) { return &unitParam; };
        presentation.loadedAsset = VoidModel(original);
        InstallBattleObjectPresentation(presentation);
    }

    // Reads whichever material the renderer holds at that moment, which during a dissolve is the
    // faded copy. It expects at least one renderer with one material.
    float Opacity(const BattleUnit& unit) const
    {
        return unit.ChrRenderers().at(0).renderer->SharedMaterials().at(0)->GetFloat("_Death_Opa");
    }

    BattleSeqParam::UnitParam unitParam;
    Ref<GameObject> original;
};

// The loader keeps its templates switched off; a copy that stayed off would never be drawn.
TEST_F(DeathTest, AModelMadeFromATemplateThatIsKeptOffIsSwitchedOn)
{
    // The template is switched off before the unit copies it, so the copy starts out off as well
    // and has to be switched on by the unit.
    original->SetActive(false);
    const auto foe = Void();
    ASSERT_TRUE(foe->IsCreatedModel());
    EXPECT_TRUE(foe->ModelTransform()->GetGameObject()->IsActiveSelf());
}

TEST_F(DeathTest, TheDissolveFadesTheCopiesAndTheModelIsHiddenForGoodAtTheEnd)
{
    const auto foe = Void();
    ASSERT_TRUE(foe->IsCreatedModel());
    ASSERT_EQ(foe->ChrRenderers().size(), 1u);
    // The material shared with the template is remembered by identity: during the fade the
    // renderer must hold a different one, and at the end this one again. Fading the shared
    // material itself would change other models that use it.
    const auto own = foe->ChrRenderers()[0].renderer->SharedMaterials()[0];
    foe->SetDispChara(true);
    foe->StartDeadCoroutine();
    EXPECT_TRUE(foe->IsPlayDeadCoroutine());
    // At 0.45 seconds the fade has run 0.25 of its 0.5 seconds, which is half. The tolerance of
    // 0.07 leaves room for 0.035 seconds of frame rounding.
    StepSeconds(0.45);
    EXPECT_NE(foe->ChrRenderers()[0].renderer->SharedMaterials()[0], own);
    EXPECT_NEAR(Opacity(*foe), 0.5f, 0.07f);

    // This makes 0.85 seconds in all, past the end of the fade at 0.7.
    StepSeconds(0.4);
    EXPECT_FALSE(foe->IsPlayDeadCoroutine());
    EXPECT_FALSE(foe->IsDisp());
    EXPECT_TRUE(foe->IsDeadNotified());
    EXPECT_EQ(foe->ChrRenderers()[0].renderer->SharedMaterials()[0], own);
    // A request to show the model after the death is ignored until the unit has life again, as the
    // 10 points below give it.
    foe->SetDispChara(true);
    EXPECT_FALSE(foe->IsDisp());
    foe->SetNowHp(10);
    foe->SetDispChara(true);
    EXPECT_TRUE(foe->IsDisp());
}

TEST_F(DeathTest, WithoutADissolveTheModelIsHiddenAtTheEndOfTheMainTask)
{
    // The hook returns this same object, so the change reaches the unit made on the next line.
    unitParam.dead_dis1 = 0;
    const auto foe = Void();
    foe->SetDispChara(true);
    foe->StartDeadCoroutine();
    Step(2);
    EXPECT_FALSE(foe->IsPlayDeadCoroutine());
    EXPECT_FALSE(foe->IsDisp());
}

// With no time of its own after the effect, the death waits for its effect to end, then ends the unit's effects.
TEST_F(DeathTest, TheDeathWaitsForItsEffectAndThenEndsTheUnitsEffects)
{
    unitParam.dead_dis1 = 0;
    bool isEffectPlaying = true;
    std::vector<std::string> shown;
    BattleUnitShow show = installedShow;
    // The function handed back tells whether the effect is still playing, and the death stays open
    // for as long as it answers true.
    show.spawnDeathEffect = [&](BattleUnit&, const BattleSeqParam::UnitParam&) {
        shown.push_back("death effect");
        return std::function<bool()>([&] { return isEffectPlaying; });
    };
    show.stopEffects = [&](BattleUnit&) { shown.push_back("effects ended"); };
    InstallBattleUnitShow(show);
    const auto foe = Void();
    foe->SetDispChara(true);
    foe->StartDeadCoroutine();
    // Ten frames pass with the effect still playing, so the unit must stay visible and its effects
    // must not be ended yet.
    Step(10);
    EXPECT_TRUE(foe->IsPlayDeadCoroutine());
    EXPECT_TRUE(foe->IsDisp());
    EXPECT_THAT(shown, testing::ElementsAre("death effect"));

    isEffectPlaying = false;
    Step(2);
    EXPECT_FALSE(foe->IsPlayDeadCoroutine());
    EXPECT_FALSE(foe->IsDisp());
    // The exact list shows the order and also that neither hook ran twice.
    EXPECT_THAT(shown, testing::ElementsAre("death effect", "effects ended"));
}

TEST_F(DeathTest, ASecondReactionWhileOneRunsIsRefused)
{
    const auto foe = Void();
    foe->SetDispChara(true);
    ASSERT_TRUE(foe->PlayNotifyAnim(BattleUnit::EUnitAnimType::Damage, false, nullptr));
    // The model has no animator: the reaction ends at once and a second one may start.
    EXPECT_FALSE(foe->IsPlayNotifyAnim());
    EXPECT_TRUE(foe->PlayNotifyAnim(BattleUnit::EUnitAnimType::Step, false, nullptr));
    // The two reactions above were accepted with life left; once it is 0 the next request returns
    // false, although no reaction is running.
    foe->SetNowHp(0);
    EXPECT_FALSE(foe->PlayNotifyAnim(BattleUnit::EUnitAnimType::IdleOrBad, true, nullptr));
}

// A void whose model swings two spring bones, switched by the rows of its clips.
class SpringSwitchTest : public UnitTest {
protected:
    // The bones are children of the template, so each unit made from it gets its own copies to
    // switch.
    SpringSwitchTest()
    {
        const Ref<GameObject> original = GameObject::CreateIn(*Scenes::Templates(), "MDL_EN_0001");
        original->AddComponent<SpringManager>();
        for (const char* name : {"hair_front", "skirt_back"})
            GameObject::Create(name, original)->AddComponent<SpringBone>();
        BattleObjectPresentation presentation = installed;
        presentation.loadedAsset = VoidModel(original);
        // The row is read at each call, so a test changes the clip's settings by pointing the
        // member elsewhere between two animations.
        presentation.springBoneParam = [this](int) { return row; };
        InstallBattleObjectPresentation(presentation);
    }

    // Searches below the unit's own object and so reads the copied bone, not the one in the
    // template.
    bool IsOn(const BattleUnit& unit, const char* name) const
    {
        return unit.GetGameObject()->FindDeep(name)->GetComponent<SpringBone>()->IsEnabled();
    }

    // Points at a row owned by the running test and is null while the unit is being built.
    const BattleSeqParam::SpringBoneParam* row = nullptr;
};

TEST_F(SpringSwitchTest, ASlotKeepsTheBonesOfTheFirstRowThatUsedIt)
{
    const auto foe = Void();
    BattleSeqParam::SpringBoneParam hairOff;
    // A forward match on hair takes in hair_front, which goes off, and leaves skirt_back alone.
    hairOff.bone0 = "hair";
    hairOff.flag0 = BattleSeqParam::SpringBoneParam::FowardMatch;
    row = &hairOff;
    foe->OnPrePlayAnim(BattleDefine::HashIdle, nullptr, 0);
    EXPECT_FALSE(IsOn(*foe, "hair_front"));
    EXPECT_TRUE(IsOn(*foe, "skirt_back"));

    // This row names skirt_back in the same slot, but the slot still holds the hair bones, so its
    // On flag lands on hair_front. If the slot looked its bones up again, hair_front would stay
    // off.
    BattleSeqParam::SpringBoneParam skirtOn;
    skirtOn.bone0 = "skirt_back";
    skirtOn.flag0 = BattleSeqParam::SpringBoneParam::On;
    row = &skirtOn;
    foe->OnPrePlayAnim(BattleDefine::HashIdle, nullptr, 0);
    EXPECT_TRUE(IsOn(*foe, "hair_front"));
}

} // namespace
} // namespace VQX::Battle
