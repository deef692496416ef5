#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/units/BattleObject.h"
#include "game/resources/sound/SoundManager.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a player hears of the wardens in the sample's first tower floor, played on automatic battle to its victory:
// every line that the battle's voices play, each special move's cry that its cutscene plays, who says it and for how
// long.
namespace VQX::Battle {
namespace {

using Voice = BattleDefine::EVoiceType;

// One line as it was heard: from the frame it was first heard to the last.
struct Line {
    std::string speaker;         // the cues' prefix: "IGV_OVRA_0002"
    std::string what;            // the pool's playback, or the cry's cue
    Voice type = Voice::Invalid; // Invalid for a cutscene's cry
    std::int64_t from = 0;
    std::int64_t to = 0;
};

constexpr std::int64_t AttackLineAloneFrames = 9; // 0.3 s

std::string PrefixOf(const std::string& cue)
{
    const std::size_t first = cue.find('_');
    const std::size_t second = cue.find('_', first + 1);
    return cue.substr(0, cue.find('_', second + 1));
}

bool IsWarden(const Line& line)
{
    return line.speaker.starts_with("IGV_OVRA_");
}

// The floor is fought once, for all the tests of what was heard.
class BattleVoicesTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Journey::Driver game;
        Journey::RunScript(game, "battle tower TWR_FLOOR_01", "the floor");
        game.WatchSteps([] { Listen(); });
        Journey::RunScript(game, R"(wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap Button_auto
sleep 50
sleep 40
wait anchor_PRO_victory/anim_PRO_victory
sleep 4)",
                           "the battle");
        game.WatchSteps({});
        game.Stop();
        game.CheckFaults();
    }

    static void TearDownTestSuite()
    {
        lines.clear();
        playing.clear();
    }

    // Once a frame: the lines the voice pool is playing, and the special moves' cries.
    static void Listen()
    {
        const std::int64_t frame = Time::FrameCount();
        if (const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance())
            for (const auto& slot : ctrl->Voices().Slots())
                if (slot->PlaybackNo() != 0 && slot->Source())
                    Hear(fmt::format("pool {}", slot->PlaybackNo()), SpeakerOf(*slot->Source()), slot->VoiceType(),
                         frame);
        for (int warden = 1; warden <= 8; ++warden) {
            const std::string cry = fmt::format("IGV_OVRA_{:04}_OHGI_00", warden);
            if (SoundManager::IsPlay(cry))
                Hear(cry, PrefixOf(cry), Voice::Invalid, frame);
            else
                playing.erase(cry);
        }
    }

    // A critical's line has no choice among cues, so asking for it draws nothing from the game's random numbers.
    static std::string SpeakerOf(BattleObject& speaker)
    {
        VoiceCue cue;
        speaker.GetVoiceCue(cue, Voice::Attack_Critical);
        return PrefixOf(cue.cue);
    }

    static void Hear(const std::string& key, const std::string& speaker, Voice type, std::int64_t frame)
    {
        const auto found = playing.find(key);
        if (found != playing.end() && lines[found->second].to >= frame - 1) {
            lines[found->second].to = frame;
            return;
        }
        playing[key] = lines.size();
        lines.push_back({speaker, fmt::format("{} (type {})", key, static_cast<int>(type)), type, frame, frame});
    }

    // The lines that began while this one was heard.
    static std::vector<const Line*> Over(const Line& line)
    {
        std::vector<const Line*> over;
        for (const Line& other : lines)
            if (&other != &line && other.from > line.from && other.from <= line.to)
                over.push_back(&other);
        return over;
    }

    static inline std::vector<Line> lines;
    static inline std::map<std::string, std::size_t> playing;
};

TEST_F(BattleVoicesTest, NoWardenSpeaksOverHerOwnLine)
{
    ASSERT_THAT(lines, testing::Contains(testing::Field(&Line::type, Voice::Invalid))) << "a special move's cry";
    for (const Line& line : lines) {
        if (!IsWarden(line))
            continue;
        for (const Line* other : Over(line))
            EXPECT_NE(other->speaker, line.speaker) << line.what << " (frames " << line.from << "-" << line.to
                                                    << ") under " << other->what << " at " << other->from;
    }
}

// Her call as she sets off has the stage to itself before the target cries out at the blow.
TEST_F(BattleVoicesTest, AnAttackersLineIsHeardAloneBeforeTheBlowsCry)
{
    int attacks = 0;
    for (const Line& line : lines) {
        if (line.type != Voice::Attack_Default || !IsWarden(line))
            continue;
        ++attacks;
        for (const Line* other : Over(line))
            EXPECT_GE(other->from - line.from, AttackLineAloneFrames)
                << line.what << " at " << line.from << " under " << other->what;
    }
    EXPECT_GT(attacks, 3);
}

} // namespace
} // namespace VQX::Battle
