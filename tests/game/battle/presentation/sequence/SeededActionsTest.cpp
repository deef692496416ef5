#include "engine/animation/Animator.h"
#include "engine/base/JsonValue.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "tests/driver/Battles.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <set>

namespace VQX::Battle {
namespace {

// The sample's one attack row and the timing defaults: the strike at 14, the clock standing 7 frames from the frame
// after it, the camera shaking as long, everyone back at 38 and the attack camera on for the whole 40.
constexpr int StrikeFrame = 14;
constexpr int HitStopFrames = 7;
constexpr int HitStopStart = StrikeFrame + 1;
constexpr int ArrivedFrame = 8;
constexpr int ReturnedFrame = 38;
constexpr int AttackFrames = 40;
constexpr int Seed = 7;
constexpr int IdleCameraFrames = 14 * 30; // the idle clips last 6 s each: two changes
constexpr float Centimetre = 0.01f;

constexpr const char* AttackButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack";

int Hash(std::string_view state)
{
    return BattleDefine::StringToHash(state);
}

Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

// One frame of the first attack, as a player would see it and as the sequence clock counts it.
struct AttackFrame {
    int clock = -1;     // the attacker's motion, in sequence frames since the attack began
    float distance = 0; // from the attacker to her target, on the ground
    bool isTargetHurt = false;
    bool isShaking = false;
    bool isClockHeld = false; // a hit stop is pending
    int cameraHash = 0;
};

class SeededActionsTest : public Testing::GameTest {
protected:
    SeededActionsTest() { GetOptions().seed = Seed; }

    static Ref<BattleCtrlNx> Battle() { return BattleCtrlNx::Instance(); }

    static BattleCameraCtrl& Camera() { return *Battle()->CameraCtrl(); }

    // The first client unit that plays an attack, and its target, once it has begun.
    bool FindAttacker()
    {
        const Ref<BattleCtrlNx> battle = Battle();
        const Ref<BattleUnit> source = BattleSequencePlayer::Now().cuurentFCMDSource.As<BattleUnit>();
        if (!source || source->Team() != battle->ClientTeam || !source->PerfReq())
            return false;
        const BattleFCMDWork* work = source->FCMDWork();
        if (!work || !work->fcmdData || work->fcmdData->Name() != "SEQDEF_ATKN")
            return false;
        attacker = source;
        target = source->PerfReq()->mainTargets.front().As<BattleUnit>();
        home = attacker->GetPlacementPos(attacker->Team(), attacker->Slot(), attacker->Line(), true);
        return static_cast<bool>(target);
    }

    // The attacker's motion track runs on the sequence clock, so it stands while a hit stop holds the clock.
    static const BattleFCMDAnimInfo* TrackOf(const BattleFCMDWork& work, const Ref<BattleUnit>& unit)
    {
        return unit ? work.GetAnimatorInfo(unit->Animator().Get()) : nullptr;
    }

    AttackFrame Observe() const
    {
        AttackFrame frame;
        const BattleFCMDWork& work = *attacker->FCMDWork();
        if (const BattleFCMDAnimInfo* track = TrackOf(work, attacker);
            track && (track->stateNameHash() == Hash("atk_00") || track->stateNameHash() == Hash("atk_01")))
            frame.clock = static_cast<int>(track->curTime * 30 + 0.001f);
        frame.isTargetHurt = target->Animator()->GetCurrentAnimatorStateInfo(0).shortNameHash == Hash("dmg");
        frame.distance = glm::length(Flat(target->GetTransform()->Position() - attacker->GetTransform()->Position()));
        const CameraAnimSet* rig = Camera().CurrentAnimSet();
        frame.isShaking = rig && glm::length(rig->cameraBaseTr->LocalPosition() - rig->basePos) > 1e-5f;
        frame.isClockHeld = work.pauseDuration > 0;
        frame.cameraHash = Camera().CurrentAnimHash();
        return frame;
    }

    // Steps to the next frame, taking a picture of it when it is one the issue asks to see.
    void Advance(int nextClock)
    {
        static const std::map<int, std::string> pictures = {
            {ArrivedFrame + 1, "seeded-attack-stopping.png"},
            {ArrivedFrame + 2, "seeded-attack-arrived.png"},
            {StrikeFrame, "seeded-attack-strike.png"},
        };
        if (const auto picture = pictures.find(nextClock); picture != pictures.end() && !taken.contains(nextClock)) {
            taken.insert(nextClock);
            Shot(picture->second);
        } else {
            Step();
        }
    }

    // The frames of the first attack, from its first sequence frame until its unit stands at home again.
    std::vector<AttackFrame> PlayFirstAttack()
    {
        Wait(AttackButton);
        for (int tap = 0; tap < 3; ++tap) {
            Tap(AttackButton);
            Sleep(0.3f);
        }
        WaitUntil("the first attack", [this] { return FindAttacker(); });
        std::vector<AttackFrame> frames;
        for (int step = 0; step < 4 * AttackFrames; ++step) {
            frames.push_back(Observe());
            const AttackFrame& now = frames.back();
            if (now.clock < 0 && frames.size() > 1)
                break; // back in her idle
            if (now.isClockHeld && now.clock == HitStopStart && !taken.contains(-1)) {
                taken.insert(-1);
                Shot("seeded-attack-held.png");
                continue;
            }
            Advance(now.isClockHeld ? now.clock : now.clock + 1);
        }
        return frames;
    }

    Ref<BattleUnit> attacker;
    Ref<BattleUnit> target;
    Vector3 home{0};
    std::set<int> taken;
};

template <typename Test>
int FirstClock(const std::vector<AttackFrame>& frames, Test test)
{
    const auto found = std::ranges::find_if(frames, test);
    return found == frames.end() ? -1 : found->clock;
}

template <typename Test>
int CountFrames(const std::vector<AttackFrame>& frames, Test test)
{
    return static_cast<int>(std::ranges::count_if(frames, test));
}

TEST_F(SeededActionsTest, TheAttackerStopsShortStrikesAt14HoldsTheClockAndReturns)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    const std::vector<AttackFrame> frames = PlayFirstAttack();
    ASSERT_TRUE(attacker && target);
    const float atkOfs = target->SeqUnitParam()->atk_ofs;

    // She comes in over frames 0-8 and stands atk_ofs short of the target until 30.
    const auto isAt = [](float distance) {
        return [distance](const AttackFrame& f) { return std::abs(f.distance - distance) < Centimetre; };
    };
    EXPECT_EQ(FirstClock(frames, isAt(atkOfs)), ArrivedFrame) << "the stop before her target at " << atkOfs;
    const int standing = CountFrames(frames, isAt(atkOfs));
    EXPECT_GE(standing, 30 - ArrivedFrame) << "she stands there until she turns back at 30";

    EXPECT_EQ(FirstClock(frames, [](const AttackFrame& f) { return f.isTargetHurt; }), StrikeFrame)
        << "the target's reaction begins with the strike";
    EXPECT_EQ(FirstClock(frames, [](const AttackFrame& f) { return f.isClockHeld; }), HitStopStart);
    const int held = CountFrames(frames, [](const AttackFrame& f) { return f.clock == HitStopStart; });
    EXPECT_EQ(held, HitStopFrames + 1) << "the frame of the stop and the 7 it holds";
    EXPECT_EQ(FirstClock(frames, [](const AttackFrame& f) { return f.isShaking; }), HitStopStart);
    EXPECT_EQ(CountFrames(frames, [](const AttackFrame& f) { return f.isShaking; }), HitStopFrames - 1)
        << "the camera shakes for the hit's 7 frames, the last of which puts it back at rest";

    for (const AttackFrame& f : frames) {
        if (f.clock >= 0 && f.clock < AttackFrames)
            EXPECT_EQ(f.cameraHash, Hash("satk_01")) << "frame " << f.clock;
    }
    EXPECT_TRUE(BattleCameraCtrl::IsBaseAnimHash(frames.back().cameraHash)) << "the idle camera after the attack";

    const float homeDistance = glm::length(Flat(target->GetTransform()->Position() - home));
    const auto isHome = [isAt, homeDistance](const AttackFrame& f) { return f.clock > 30 && isAt(homeDistance)(f); };
    EXPECT_EQ(FirstClock(frames, isHome), ReturnedFrame) << "back at her place";
    Shot("seeded-attack-returned.png");
}

TEST_F(SeededActionsTest, TheIdleCameraAlternatesItsTwoBaseAnimations)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    // The command phase films from its fixed place; the idle camera takes over as a sequence's Camera Default asks.
    Camera().RequestAnim(BattleCameraCtrl::ReqType::__BaseSEL, Vector3(0), NoRotation, 0, nullptr, -1, -1);
    std::vector<int> played{Camera().CurrentAnimHash()};
    Shot("seeded-idle-camera-1.png");
    for (int frame = 0; frame < IdleCameraFrames; ++frame) {
        Step();
        if (const int hash = Camera().CurrentAnimHash(); hash != played.back()) {
            played.push_back(hash);
            Shot(fmt::format("seeded-idle-camera-{}.png", played.size()));
        }
    }
    const int first = Hash("bse_01");
    const int second = Hash("bse_02");
    ASSERT_GE(played.size(), 3u) << "two changes in 14 s";
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_TRUE(played[i] == first || played[i] == second) << i;
        if (i > 0)
            EXPECT_NE(played[i], played[i - 1]) << i;
    }
}

// A motion that no bundle holds: a special move that names it has no cutscene to play.
constexpr const char* MotionWithoutBundle = "ch0000_ohg999";
constexpr int SpecialHits[] = {54, 78};
constexpr int SpecialEnd = 90;
constexpr int FrameSlack = 1; // the cut-in's end is seen in the frame after the clock restarted
constexpr const char* HitSounds[] = {"SE_BTL_0001", "SE_BTL_0002", "SE_BTL_0003", "SE_BTL_0004",
                                     "SE_BTL_0005", "SE_BTL_0006", "SE_BTL_0007"};

void WithSpecialMove(JsonValue& card)
{
    JsonValue row = card["card_master_id"];
    row.Set("skill_motion_id01", MotionWithoutBundle);
    card.Set("card_master_id", row);
}

// Every warden's special move, the friend's too, names that motion.
void WithoutCutsceneBundles(JsonValue& reply)
{
    JsonValue report = reply["tower_event_report"];
    JsonValue party = report["user_battle_data"];
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string key = fmt::format("user_card_id{:02}", slot);
        if (!party.Contains(key))
            continue;
        JsonValue card = party[key];
        WithSpecialMove(card);
        party.Set(key, card);
    }
    report.Set("user_battle_data", party);
    JsonValue friendLeader = report["friend_leader_data"];
    JsonValue friendCard = friendLeader["card_data"];
    WithSpecialMove(friendCard);
    friendLeader.Set("card_data", friendCard);
    report.Set("friend_leader_data", friendLeader);
    reply.Set("tower_event_report", report);
}

bool IsHitSoundPlaying()
{
    return std::ranges::any_of(HitSounds, [](const char* cue) { return SoundManager::IsPlay(cue); });
}

float FadeAlpha()
{
    const Ref<FadeCtrl> fade = GameManager::Fade();
    return fade ? fade->FadeColor().a : 0.0f;
}

bool IsSpecialMovePlaying()
{
    const Ref<BattleObject> source = BattleSequencePlayer::Now().cuurentFCMDSource;
    const BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    return work && work->fcmdData && work->fcmdData->Name() == "SEQ_OHG";
}

TEST_F(SeededActionsTest, ASpecialMoveWithoutItsCutsceneStillHitsAndFadesBackFromWhite)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01", WithoutCutsceneBundles);
    Wait(AttackButton);
    Tap("Button_auto");
    Wait("panel/anchor_ohgi/anim_main");
    ASSERT_TRUE(IsSpecialMovePlaying());
    Gone("panel/anchor_ohgi/anim_main");
    EXPECT_NEAR(FadeAlpha(), 1, 0.01f) << "the cut-in leaves the screen white";

    // From here the sequence's clock counts again from 0: it plays its hits with no cutscene to follow.
    std::vector<int> hitStarts;
    bool wasHitSound = false;
    int fadedBack = -1;
    for (int frame = 0; frame < 3 * SpecialEnd && fadedBack < 0; ++frame) {
        if (frame == SpecialHits[0] + FrameSlack)
            Shot("special-no-bundle-hit54.png");
        else if (frame == SpecialEnd + 4)
            Shot("special-no-bundle-fading.png");
        else
            Step();
        const bool isHitSound = IsHitSoundPlaying();
        if (isHitSound && !wasHitSound)
            hitStarts.push_back(frame + 1);
        wasHitSound = isHitSound;
        if (frame > SpecialEnd && FadeAlpha() == 0 && !GameManager::IsFadeRunning())
            fadedBack = frame + 1;
    }
    ASSERT_EQ(hitStarts.size(), 2u) << "the two hits";
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(hitStarts[i], SpecialHits[i], FrameSlack) << "hit " << i + 1;
    EXPECT_GT(fadedBack, SpecialEnd) << "the screen comes back from white after the cutscene's end";
    EXPECT_LT(fadedBack, SpecialEnd + 30);
    Shot("special-no-bundle-back.png");
}

// The party the cutscene hid stands on the stage again before the screen comes back from the special move's white,
// not only once the notice that follows has begun.
TEST_F(SeededActionsTest, TheWholePartyIsBackOnTheStageAsTheScreenComesBackFromASpecialMove)
{
    constexpr const char* SourceBase = "root/SourceBase";
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    Tap("Button_auto");
    Wait(SourceBase);
    Gone(SourceBase);
    WaitUntil("the screen coming back from white", [] { return FadeAlpha() < 1; });
    std::vector<Ref<BattleUnit>> hidden;
    Battle()->ClientParty()->GetUnitsBy(
        hidden, [](BattleUnit& unit) { return !unit.IsDead() && !unit.IsBench() && !unit.IsDisp(); });
    EXPECT_EQ(hidden.size(), 0u) << "wardens still hidden as the stage shows again";
}

// Once the battle is won the HUD stays off: the victory's cutscene gives it back to the next camera, as a special
// move's does, and no frame of the stage under the banner shows it again.
TEST_F(SeededActionsTest, TheHudStaysOffFromTheVictoryToTheResult)
{
    constexpr const char* VictoryBanner = "anchor_PRO_victory/anim_PRO_victory";
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    Tap("Button_auto");
    Sleep(120); // the floor's two waves take longer than one wait
    Wait(VictoryBanner);
    int hudFrames = 0;
    for (int frame = 0; frame < 10 * 30 && Battle(); ++frame) {
        Step();
        hudFrames += Journey::FindActive("Button_auto").empty() ? 0 : 1;
    }
    EXPECT_EQ(hudFrames, 0) << "frames that showed the HUD after the victory";
}

bool HasCutscene()
{
    const Ref<BattleObject> source = BattleSequencePlayer::Now().cuurentFCMDSource;
    const BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    return work && work->cutsceneInfo && work->cutsceneInfo->cutscene;
}

// Fast forward skips the performances: a special move shows no cutscene, only its name for a second, and the screen
// comes back from the cut-in's white in 0.2 s. Both run on the battle's quickened time.
TEST_F(SeededActionsTest, ASkippedSpecialMoveShowsItsNameForASecondAndComesBackFromWhite)
{
    constexpr const char* SkillName = "anchor_skillName/anim_skillName/Text_skillName";
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Wait(AttackButton);
    Tap("Button_FF");
    Expect("Button_FF", "×1.5");
    Tap("Button_auto");
    WaitUntil("the white of a special move", [] { return IsSpecialMovePlaying() && FadeAlpha() >= 1; });
    const float timeScale = Time::Scale();

    int whiteFrames = 0;
    int nameFrames = 0;
    bool hadCutscene = false;
    for (int frame = 0; frame < 90 && (FadeAlpha() > 0 || nameFrames == 0 || !Journey::FindActive(SkillName).empty());
         ++frame) {
        if (frame == 3)
            Shot("special-skipped-from-white.png");
        else if (frame == 15)
            Shot("special-skipped-name.png");
        else
            Step();
        whiteFrames += FadeAlpha() > 0 ? 1 : 0;
        nameFrames += Journey::FindActive(SkillName).empty() ? 0 : 1;
        hadCutscene = hadCutscene || HasCutscene();
    }
    EXPECT_FALSE(hadCutscene);
    EXPECT_NEAR(whiteFrames * timeScale / 30, 0.2f, 1.5f / 30) << "back from white, at x" << timeScale;
    const float nameSeconds = nameFrames * timeScale / 30;
    EXPECT_GE(nameSeconds, 1.0f) << "the name shown, at x" << timeScale;
    EXPECT_LT(nameSeconds, 1.2f) << "a second and the name's closing clip, at x" << timeScale;
}

} // namespace
} // namespace VQX::Battle
