/*
 * Drives the battle's voice pool, its voice tables, its one-frame sound list and its naming rules
 * with small inputs whose results are known. The voice fixture hands the pool a parameter list it
 * owns, so priorities come from three entries and everything else falls back. Requests enter
 * through ReqVoiceInst, are cut down by PickFrameRequest and end in updateVoice, in that order
 * within a frame. The sound test works on static state shared through BattleCtrlNx and has to
 * clear it first. The naming test is a table of codes run through function pointers of one
 * signature.
 */
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleNames.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using Voice = BattleDefine::EVoiceType;
using Group = BattleDefine::EVoiceGroup;

class BattleVoicePoolTest : public Testing::EngineTest {
protected:
    BattleVoicePoolTest()
    {
        // Two types share priority 9 so that picking also has to settle a tie, and 3 gives a clear
        // loser. The list is filled before initVoice runs, so the pool finds it complete from the
        // start.
        for (const auto& [type, prio] :
             {std::pair{Voice::Attack_Default, 3}, std::pair{Voice::Damage_Big, 9}, std::pair{Voice::Defeat_Enemy, 9}})
            sounds.voices.push_back({.voice_type = type, .prio = prio});
        pool.initVoice();
    }

    // Counts slots by their request flag, not by voice type, so a slot that was dropped or used up
    // no longer counts.
    int Queued() const
    {
        return static_cast<int>(
            std::ranges::count_if(pool.Slots(), [](const auto& slot) { return slot->IsRequest(); }));
    }

    BattleSoundParam sounds;
    // Declared after sounds, which it reaches through the captured fixture. The pool is therefore
    // destroyed before the list its callback points to.
    BattleVoicePool pool{[this] { return &sounds; }};
};

TEST_F(BattleVoicePoolTest, OneRequestOfTheHighestPriorityGoesThroughEachFrame)
{
    pool.ReqVoiceInst(Voice::Attack_Default, nullptr, {});
    pool.ReqVoiceInst(Voice::Damage_Big, nullptr, {});
    pool.ReqVoiceInst(Voice::Defeat_Enemy, nullptr, {});
    ASSERT_EQ(Queued(), 3);
    pool.PickFrameRequest();
    ASSERT_EQ(Queued(), 1);
    // The assertion above guarantees one match, so dereferencing the iterator is valid.
    const auto survivor = std::ranges::find_if(pool.Slots(), [](const auto& slot) { return slot->IsRequest(); });
    EXPECT_EQ((*survivor)->VoicePrio(), 9);
    // The request of priority 3 has lost to the nines, and slot 0 must read Invalid again instead
    // of keeping a stale type.
    EXPECT_EQ(pool.Slots()[0]->VoiceType(), Voice::Invalid);

    // Without a speaker it cannot start, and its slot is free again the same frame.
    pool.updateVoice();
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(pool.IsPlayVoiceAny());
}

TEST_F(BattleVoicePoolTest, AFullPoolDropsRequestsAndATypeWithoutParametersHasPriorityZero)
{
    for (int i = 0; i < BattleVoicePool::VOICEINST_MAX; ++i)
        pool.ReqVoiceInst(Voice::CmdInput_Idle, nullptr, {});
    // One request more than the pool holds. A different type is used, yet the count has to stay at
    // VOICEINST_MAX.
    pool.ReqVoiceInst(Voice::CmdInput_Default, nullptr, {});
    EXPECT_EQ(Queued(), BattleVoicePool::VOICEINST_MAX);
    // CmdInput_Idle has no entry in sounds.voices, so its priority is 0 and not an error.
    EXPECT_EQ(pool.Slots()[0]->VoicePrio(), 0);
}

TEST(BattleVoicesTest, EveryTypeHasItsGroupAndItsChannel)
{
    EXPECT_EQ(BattleDefine::GetVoiceGroup(Voice::Counter), Group::Attack);
    EXPECT_EQ(BattleDefine::GetVoiceGroup(Voice::LevelUp), Group::LevelUp);
    EXPECT_EQ(BattleDefine::GetVoiceGroup(Voice::Navi_OpenEmergency), Group::Invalid);
    EXPECT_EQ(BattleDefine::GetVoiceGroup(Voice::Max), Group::Invalid);
    EXPECT_EQ(VoiceChannelOf(Group::Positive), 3);
    // The invalid group still maps to a channel, 2, so a voice without a group has somewhere to
    // play.
    EXPECT_EQ(VoiceChannelOf(Group::Invalid), 2);
    EXPECT_EQ(BattleDefine::GetVoiceTypeFromEffect_BD(nullptr, EBtlEffectType::Freeze), Voice::StatusDown);
    EXPECT_EQ(BattleDefine::GetVoiceTypeFromEffect_BD(nullptr, EBtlEffectType::BadPoison), Voice::PoisonOrBlood);
}

TEST(BattleSoundTest, ACueOfTwoBanksPlaysFromBothButOnceFromEach)
{
    // The list is static and may hold cues from before this test, which would spoil the count
    // below.
    BattleCtrlNx::SoundPlayOneFrame().clear();
    BattleCtrlNx::PlaySE("SE_CMN_BTL", "SE_MIN_0006");
    BattleCtrlNx::PlaySE("SE_EN_0001", "SE_MIN_0006");
    BattleCtrlNx::PlaySE("SE_CMN_BTL", "SE_MIN_0006");
    BattleCtrlNx::PlaySE(BattleDefine::ESECue::Invalid);
    // Four calls leave two entries: the third repeats the bank and cue of the first, and the
    // Invalid cue adds nothing.
    EXPECT_EQ(BattleCtrlNx::SoundPlayOneFrame().size(), 2);
    std::string bank, cue;
    EXPECT_TRUE(BattleDefine::GetSECueName(bank, cue, BattleDefine::ESECue::GUAGE_CHARGE_MAX));
    EXPECT_EQ(cue, "SE_SYS_0028");
}

TEST(BattleNamesTest, CodesBecomeBundlesAndAssets)
{
    struct Case {
        bool (*rule)(std::string_view, std::string&, std::string&);
        const char* code;
        bool ok;
        const char* bundle;
        const char* asset;
    };
    // Background codes show the irregular cases: BTLBG_01 gives a four-digit asset, bg0001,
    // BTLBG_10_B keeps its suffix as bg10_B, and a code with no number falls back to 02. Bundle
    // paths are in lower case even where the asset keeps its capitals.
    const Case cases[] = {
        {BattleDefine::CreateBackgroundBundle, "BTLBG_01", true, "battle/bg/btlbg_01", "bg0001"},
        {BattleDefine::CreateBackgroundBundle, "BTLBG_10_B", true, "battle/bg/btlbg_10_b", "bg10_B"},
        {BattleDefine::CreateBackgroundBundle, "BTLBG_", true, "battle/bg/btlbg_02", "bg02"},
        {BattleDefine::CreateMotionBundle, "scam_00", true, "mot/scam/mot_scam_00", "scam_00"},
        {BattleDefine::CreateMotionBundle, "ch0002_chn", true, "mot/ch0002/mot_ch0002_chn", "ch0002_chn"},
        {BattleDefine::CreateMotionBundle, "abcdefghi", false, "", ""},
        {BattleDefine::CreateCutsceneBundle, "scam_00", false, "", ""},
        {BattleDefine::CreateCutsceneBundle, "jin_0001", true, "battle/scene/jin/scene_jin_0001", "jin_0001"},
        {BattleDefine::CreateModelBundle, "EN_0001", true, "mdl/mdl_en_0001", "MDL_EN_0001"},
        {BattleDefine::CreateSequenceBundle, "SEQ_ATK01", true, "battle/seq/btlseq_seq_atk01", "SEQ_ATK01"},
    };
    for (const Case& c : cases) {
        // Fresh strings for every case, so a rule that returns false is also checked to leave both
        // outputs empty.
        std::string bundle, asset;
        EXPECT_EQ(c.rule(c.code, bundle, asset), c.ok) << c.code;
        EXPECT_EQ(bundle, c.bundle) << c.code;
        EXPECT_EQ(asset, c.asset) << c.code;
    }
    EXPECT_EQ(BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Enter, "CHR_0002", 1, ""),
              "VO_BTL_CHR_0002_01_ENT");
    // The number is padded to two digits, 0 becoming 00, and the last argument, X, does not show
    // up in a Navi bank's name.
    EXPECT_EQ(BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Navi, "SCHR_0014", 0, "X"),
              "SCHR_0014_00_RAID_BATTLE_00");
}

} // namespace
} // namespace VQX::Battle
