/*
 * Checks how battle events become lists of timed steps, and what single steps do to the FCMDWork
 * of the unit that runs them. The fixture gives source a performance record that the test keeps
 * too; tests append events to it, and hits.CheckInfo or hits.Process reads them back through
 * source. Hit parameters come from a table handed to BattleSeqLookups before the test body runs.
 * The step tests build no list through hits: they call UpdateFCMD directly and judge its result
 * and the changed work. The sound, fade, camera and chain tests need no units and run without the
 * fixture.
 */
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSeqLookups.h"
#include "game/battle/presentation/sequence/cutscene/BattleSeq_Cutscene.h"
#include "game/battle/presentation/sequence/steps/BattleSeqAttackSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqCameraSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqEffectSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqFlowSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqMotionSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqSoundSteps.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BtlEventArgs.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using HitParam = BattleSeqParam::HitParam;

// The kinds of step a built list holds, in order.
std::vector<std::string> KindsOf(const BattleSeqAsset::Steps& cmds)
{
    std::vector<std::string> kinds;
    for (const auto& step : cmds) {
        // typeid reports the dynamic type here, the derived step behind the base reference,
        // because the step classes are polymorphic.
        const BattleSeq_Base& s = *step;
        // The mangled name of a class in a namespace ends with "E".
        const std::string name = typeid(s).name();
        // A mangled name ends like Battle12BattleSeq_SEE. The search passes over the namespace,
        // whose "Battle" is followed by a digit, and dropping the last character leaves
        // BattleSeq_SE. A class without BattleSeq in its name would make substr throw.
        const std::size_t start = name.find("BattleSeq");
        kinds.push_back(name.substr(start, name.size() - start - 1));
    }
    return kinds;
}

// Matches a part of the kind and minds case, so "SE" finds BattleSeq_SE but is not met by the "Se"
// of the common prefix. It tells nothing of order or count; compare KindsOf for those.
bool Holds(const BattleSeqAsset::Steps& cmds, std::string_view kind)
{
    return std::ranges::any_of(KindsOf(cmds), [kind](const std::string& k) { return k.find(kind) != k.npos; });
}

// The event list starts empty for each test, so events pile up only within one test, and CheckInfo
// judges all that were added so far.
class SequenceStepsTest : public Engine::Testing::EngineTest {
protected:
    SequenceStepsTest()
    {
        source = NewObject("Source");
        target = NewObject("Target");
        // Tests go on filling perf after it is handed over, so source has to work from this same
        // object and not from a snapshot.
        perf->mainTargets = {target};
        source->SwapPerfReq(perf);

        auto params = std::make_shared<BattleSeqParam::Data>();
        params->units.emplace_back();
        // Filled before the second emplace_back, because a growing vector can move its entries and
        // leave miss dangling.
        HitParam& miss = params->hits.emplace_back();
        miss.codeHash = HitParam::HashMiss;
        miss.se_cue = "SE_MISS";
        HitParam& hit = params->hits.emplace_back();
        // ZAN is the only attribute with an entry, so tests that expect the steps of a landed hit
        // must add Zan damage.
        hit.codeHash = HitParam::HashHit_ZAN;
        hit.se_cue = "SE_SLASH";
        hit.flag = HitParam::Damage;
        hit.eff_prefab = std::make_shared<Template>(GameObject::Create("Spark"));
        params->timings.emplace_back();
        BattleSeqLookups::SetParams(params, nullptr);
    }

    Ref<BattleObject> NewObject(std::string name)
    {
        const Ref<BattleObject> object = GameObject::Create(std::move(name))->AddComponent<BattleObject>();
        object->NewFCMDWork(true);
        return object;
    }

    // Uses source and target as they stand at the call: a test that reassigns target must do so
    // before it adds the event. A miss is the same UnitPostDamage event with its miss flag set.
    void AddDamage(bool isMiss, GameDefine::EAttributeType attribute)
    {
        auto event = std::make_shared<BtlEventArgs_Skill>(BtlEventType::UnitPostDamage);
        event->source = source;
        event->target = target;
        event->attrib = attribute;
        event->SetIsMiss(isMiss);
        perf->eventList.push_back(event);
    }

    // The effect travels as an int in values[0], which is where the ailment that CheckInfo reports
    // comes from.
    void AddToken(BtlEventType type, EBtlEffectType effect)
    {
        auto event = std::make_shared<BtlEventArgs_Token>(type);
        event->target = target;
        event->values[0] = static_cast<int>(effect);
        perf->eventList.push_back(event);
    }

    Ref<BattleObject> source;
    Ref<BattleObject> target;
    std::shared_ptr<BattlePerformance> perf = std::make_shared<BattlePerformance>();
    BattleSeq_Hits hits;
};

TEST_F(SequenceStepsTest, AHitIsReadFromTheTargetsEventsOfThisSkill)
{
    EXPECT_EQ(hits.CheckInfo(source, target).hash, 0) << "nothing happened: nothing to show";
    AddDamage(true, GameDefine::EAttributeType::Zan);
    EXPECT_EQ(hits.CheckInfo(source, target).hash, HitParam::HashMiss);
    // The earlier miss stays in the list. CheckInfo now sees one miss and one hit and answers with
    // the hit, typed by its attribute.
    AddDamage(false, GameDefine::EAttributeType::Zan);
    EXPECT_EQ(hits.CheckInfo(source, target).hash, HitParam::HashHit_ZAN) << "one miss of two still hits";
    // A name set on the step wins over the events: the list still holds Zan damage, yet the hash
    // is that of Hit_TEN.
    hits.hitName = "Hit_TEN";
    EXPECT_EQ(hits.CheckInfo(source, target).hash, BattleDefine::StringToHash("Hit_TEN"));
}

TEST_F(SequenceStepsTest, TokensOnlyHitWhenOneBegins)
{
    AddToken(BtlEventType::TokenFailed, EBtlEffectType::Paralysis);
    EXPECT_EQ(hits.CheckInfo(source, target).hash, HitParam::HashMiss) << "every ailment resisted";
    // The failed Paralysis is still listed, but one token that begins turns the miss into a hit.
    // The hash is the plain HashHit, as no damage event supplies an attribute.
    AddToken(BtlEventType::TokenBegin, EBtlEffectType::Poison);
    const BattleSeq_Hits::HitInfo info = hits.CheckInfo(source, target);
    EXPECT_EQ(info.hash, HitParam::HashHit);
    EXPECT_EQ(info.ailment, EBtlEffectType::Poison);
}

TEST_F(SequenceStepsTest, AMissDodgesWithTwoVoicesAndNothingElse)
{
    AddDamage(true, GameDefine::EAttributeType::Zan);
    BattleSeqAsset::Steps cmds;
    hits.Process(source, target, cmds, 10);
    // The whole list is compared, so an extra shake, pause or blur fails here just as a missing
    // voice does.
    EXPECT_EQ(KindsOf(cmds),
              (std::vector<std::string>{"BattleSeq_SE", "BattleSeqImpl_Anim", "BattleSeq_Voice", "BattleSeq_Voice"}));
    EXPECT_EQ(cmds.front()->frame, 10);
}

TEST_F(SequenceStepsTest, AHitShakesStopsAndBlursButNotOnItsOwnSource)
{
    AddDamage(false, GameDefine::EAttributeType::Zan);
    BattleSeqAsset::Steps cmds;
    hits.Process(source, target, cmds, 0);
    for (const char* kind : {"SE", "Impl_Effect", "Impl_Anim", "CameraShake", "Pause", "Blur", "Voice"})
        EXPECT_TRUE(Holds(cmds, kind)) << kind;

    // Now source is its own target. The old event is cleared and target reassigned before
    // AddDamage, so the one event left names source on both sides.
    perf->mainTargets = {source};
    perf->eventList.clear();
    target = source;
    AddDamage(false, GameDefine::EAttributeType::Zan);
    BattleSeqAsset::Steps own;
    hits.Process(source, source, own, 0);
    EXPECT_EQ(KindsOf(own), (std::vector<std::string>{"BattleSeq_SE", "BattleSeqImpl_Effect"}));
}

TEST_F(SequenceStepsTest, TheSwitchesLeaveOutWhatTheyName)
{
    // A landed hit is present, so the empty list below is due to IgnoreAll and not to a lack of
    // events.
    AddDamage(false, GameDefine::EAttributeType::Zan);
    hits.IgnoreAll();
    BattleSeqAsset::Steps cmds;
    hits.Process(source, target, cmds, 0);
    EXPECT_TRUE(cmds.empty());
}

TEST_F(SequenceStepsTest, BuiltListsRunInFrameOrderAndKeepTheOrderOfEqualFrames)
{
    BattleSeqAsset::Steps cmds;
    for (const int frame : {5, 1, 5, 0}) {
        cmds.push_back(std::make_shared<BattleSeq_Idle>());
        cmds.back()->frame = frame;
    }
    // Sorted, the frames 5, 1, 5, 0 become 0, 1, 5, 5. Index 2 is then the first of the two fives,
    // and only a stable sort promises that it is the step that stood at index 0.
    const auto firstFive = cmds[0];
    SortByFrame(cmds);
    EXPECT_EQ(cmds[0]->frame, 0);
    EXPECT_EQ(cmds[2], firstFive);
}

TEST_F(SequenceStepsTest, ACutsceneThatCouldNotStartIsOverForItsWaits)
{
    // No cutscene record (a support), or a record without a cutscene (skipped, no bundle): nothing to wait for.
    const Ref<BattleObject> support = GameObject::Create("Support")->AddComponent<BattleObject>();
    support->NewFCMDWork(false);
    EXPECT_TRUE(BattleSeq_Cutscene::IsEndCutscene(support));
    EXPECT_TRUE(BattleSeq_Cutscene::IsEndCutscene(source));
    BattleSeq_Wait wait;
    wait.isWaitCutscene = true;
    EXPECT_EQ(wait.UpdateFCMD(support, 0), Result::Ok);

    BattleSeq_Cutscene end;
    end.cutOperation = BattleSeq_Cutscene::EOperation::End;
    source->FCMDWork()->pauseDuration = 0;
    EXPECT_EQ(end.UpdateFCMD(source, 2), Result::ResetCurFrame) << "no unit: the clock still restarts";
    BattleSeq_Cutscene play;
    // Play reports AsynPlay even with nothing to play; GetWaitObject then answers false, which
    // tells the caller that there is no task to wait for.
    EXPECT_EQ(play.UpdateFCMD(source, 0), Result::AsynPlay);
    TaskHandle none;
    EXPECT_FALSE(play.GetWaitObject(source, none));
}

TEST_F(SequenceStepsTest, StepsOfTheMainListCheckTheirSourceAndFlags)
{
    BattleFCMDWork& work = *source->FCMDWork();
    BattleSeqFlagCheck check;
    // Slots outside the flags count as no condition and pass, while slot 0 is really compared. The
    // inner parentheses keep the comma from splitting the macro's argument.
    for (const int slot : {-1, 8})
        EXPECT_TRUE((check.slot = slot, check.Check(work))) << slot;
    check.slot = 0;
    check.isFlag = true;
    EXPECT_FALSE(check.Check(work)) << "no step sets a flag";

    BattleSeq_Pause pause;
    // The refused run comes first, while pauseDuration is still 0, so an unchanged 0 shows that
    // the source check stopped the step.
    pause.sourceCheck = BattleSeq_Base::ESourceCheck::AllyOnly;
    pause.UpdateFCMD(source, 0);
    EXPECT_EQ(work.pauseDuration, 0) << "a source of no party is no ally";
    pause.sourceCheck = BattleSeq_Base::ESourceCheck::NoCheck;
    pause.UpdateFCMD(source, 0);
    EXPECT_NEAR(work.pauseDuration, 0.1f, 1e-6f);

    EXPECT_EQ(BattleSeq_WaitCmd().UpdateFCMD(source, 0), Result::Ok);
    EXPECT_EQ(BattleSeq_WaitMove().UpdateFCMD(source, 0), Result::Ok) << "no unit moves";
}

TEST_F(SequenceStepsTest, ResetFrameLetsTracksAndSubCommandsGoOnWithoutAJump)
{
    BattleFCMDWork& work = *source->FCMDWork();
    auto& move = *work.moveInfo.emplace_back(std::make_shared<BattleFCMDMoveInfo>());
    // The move is 0.4 into its track. Once the clock is back at 0, a start of -0.4 keeps that
    // distance: 0 - (-0.4) = 0.4.
    move.curTime = 0.4f;
    auto sub = std::make_shared<BattleFCMDSubCommand>();
    sub->cmds.push_back(std::make_shared<BattleSeq_Idle>());
    // At 30 frames a second the 0.5 seconds already run are 15 frames, so a step due at frame 20
    // is due at 5 on the new clock.
    sub->cmds.back()->frame = 20;
    work.subCmdList.push_back(sub);
    EXPECT_EQ(BattleSeq_ResetFrame().UpdateFCMD(source, 0.5f), Result::ResetCurFrame);
    EXPECT_FLOAT_EQ(move.startTime, -0.4f);
    EXPECT_EQ(sub->cmds.back()->frame, 5);
}

TEST(SequenceSound, TheChannelFollowsTheBankUnlessItIsGiven)
{
    BattleSeq_SE se;
    EXPECT_EQ(se.Channel(), 1);
    se.bankName = "VO_OVRA_0001";
    EXPECT_EQ(se.Channel(), 2);
    // The voice bank is still set, so the return to channel 1 shows that an explicit ch outranks
    // the bank.
    se.ch = BattleSeq_SE::ECh::SE;
    EXPECT_EQ(se.Channel(), 1);
}

TEST(SequenceFade, MasksMapToTheScreenFadesPatterns)
{
    using Mask = BattleSeq_Fade::FadeMask;
    EXPECT_EQ(BattleSeq_Fade::MaskIndex(Mask::Default), 0);
    EXPECT_EQ(BattleSeq_Fade::MaskIndex(Mask::RLOut), 2);
    EXPECT_EQ(BattleSeq_Fade::MaskIndex(Mask::LROut), 3);
}

TEST(SequenceCamera, ATargetWithoutAnyCameraSwitchIsFilmedByTheFirstSystemCamera)
{
    using Cam = BattleSeq_Base::ECamAnimType;
    // With a null target the requested __Attack00_01 is not used; the lottery falls back to a
    // system camera.
    EXPECT_EQ(BattleSeq_Camera::LotteryAtkCamera(nullptr, Cam::__Attack00_01), Cam::__SysAttack01);
    EXPECT_EQ(BattleSeq_Camera::LotterySysChnCamera(nullptr), BattleCameraCtrl::ReqType::SysChain01);
}

TEST(SequenceChain, PartnersHitOnTheirOwnFrames)
{
    BattleSeq_Chain chain;
    // Partners count from 0 and 3 is the last. Index 4 gives -1, which is not a frame, so a caller
    // has to test for it before placing a hit.
    EXPECT_EQ(chain.GetHitFrame(0), 22);
    EXPECT_EQ(chain.GetHitFrame(3), 55);
    EXPECT_EQ(chain.GetHitFrame(4), -1);
    EXPECT_EQ(BattleSeq_Attack::_MakeCamAnimName(1, 0), "atk_01_00");
}

} // namespace
} // namespace VQX::Battle
