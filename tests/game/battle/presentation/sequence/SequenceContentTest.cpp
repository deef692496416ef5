/*
 * Reads the sample's sequence markup, packed bundles, master data and server replies, and fails
 * where a sequence or a sound could not play. ReadSources turns the markup files into one Source
 * per sequence, and SequenceRules walks a source's steps in list order and returns its problems as
 * text. Other tests look up the names found by NamedSequences in the bundles that OpenBundle reads
 * from disk. The last test plays each packed sequence on a bare actor at two time scales. The
 * static rules carry clock state from step to step, so one SequenceRules object serves one Check.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Markup.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundFiles.h"
#include "engine/base/Files.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <filesystem>
#include <set>

// The sample's sequences, checked as the game will play them: every name resolves, every sequence ends and every
// wait can end. Problems name the source's file and line.
namespace VQX::Battle {
namespace {

namespace fs = std::filesystem;

// Sequences in SystemSequences are looked up in this bundle, whatever bundle CreateSequenceBundle
// gives for their names.
const char* const SystemBundle = "battle/battle_common";
// These ids count as named even if no row or reply mentions them, and their number is the least
// count of sources that the rule test accepts.
const std::set<std::string> SystemSequences = {"SEQDEF_ATKN",   "SEQSYS_CHAIN", "SEQSYS_ENTERSCN", "SEQSYS_VIC",
                                               "SEQSYS_VICSCN", "SEQSYS_LOSE",  "SEQSYS_RAIDLOSE", "SEQSYS_PULLOUT"};
// Steps after which the clock counts from 0 again.
bool IsClockReset(const Markup& step)
{
    // A Cutscene step resets the clock whether it plays or ends, while an Anim does so just when
    // its flag asks for it.
    return step.tag == "ResetFrame" || step.tag == "RegainCtrl" || step.tag == "Cutscene" ||
           (step.tag == "Anim" && step.GetFlag("isResetStartTime"));
}

// How long such a step lasts cannot be told from its frame number, so a later frame count would
// mean nothing until a reset. A Cutscene End is both a wait and a reset; CheckClock asks about the
// reset first, so it leaves no open wait behind.
bool IsOpenWait(const Markup& step)
{
    static const std::set<std::string> waits = {"Wait",     "WaitAnim",   "WaitCmd",    "WaitMove", "WaitUI",
                                                "WaitFade", "WaitEffect", "WaitCamera", "End"};
    return waits.contains(step.tag) || (step.tag == "Cutscene" && step.Get("cutOperation") == "End");
}

// The production that a wait on the HUD waits for.
std::string ProductOf(const std::string& waitType)
{
    static const std::map<std::string, std::string> products = {
        {"OhgiCutIn", "Ohgi"}, {"SupportCutIn", "Support"}, {"ChainCutIn", "Chain"},    {"Victory", "Victory"},
        {"Lose", "Lose"},      {"Start", "Start"},          {"SkillName", "SkillName"}, {"Wave", "Wave"},
    };
    // A wait type without an entry gives an empty string, which CheckWaitUI takes as nothing to
    // check.
    const auto found = products.find(waitType);
    return found == products.end() ? std::string() : found->second;
}

struct Source {
    std::string name;
    std::string bundle;
    Markup markup;
};

// Collects the BattleSeqAsset children of each .xml file below the sequence folder; children with
// another tag are passed over. A file that cannot be read is parsed as empty text, with its path
// still given as the place for messages.
std::vector<Source> ReadSources()
{
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(CONTENT_SOURCES) / "battle/sequences")) {
        if (entry.path().extension() != ".xml")
            continue;
        const Markup file = Markup::Parse(Files::Read(entry.path()).value_or(""), entry.path().string());
        const std::string bundle = file.Get("bundle");
        for (const Markup& asset : file.children) {
            if (asset.tag != "BattleSeqAsset")
                continue;
            const std::string name = asset.Get("name");
            // The file's bundle may be a pattern shared by its assets: "x/{name}" with the asset
            // SEQSYS_VIC becomes "x/seqsys_vic". The name itself keeps its case, because the asset
            // is loaded by it.
            sources.push_back({name, Strings::Replace(bundle, "{name}", Strings::ToLower(name)), asset});
        }
    }
    return sources;
}

// What is wrong with one sequence, each problem with its place.
class SequenceRules {
public:
    // The steps are held by reference, so the markup must outlive this object; both callers pass a
    // named Markup and call Check in the same expression.
    explicit SequenceRules(const Markup& asset) : steps(asset.children), place(asset.place.ToString()) {}

    std::vector<std::string> Check()
    {
        // The test for empty comes first because back() on an empty vector is undefined.
        if (steps.empty() || steps.back().tag != "End")
            Report(place, "does not end with End");
        // Steps must be visited in list order, since CheckClock compares each one with what the
        // earlier ones left in the fields.
        for (std::size_t i = 0; i < steps.size(); ++i)
            CheckStep(i);
        return problems;
    }

private:
    void Report(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }

    // Looks at the steps strictly before i, so a step cannot satisfy its own condition; for i = 0
    // the range is empty and the answer is false.
    bool Before(std::size_t i, const std::function<bool(const Markup&)>& test) const
    {
        return std::any_of(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i), test);
    }

    // Starts one past i. For the last step that is end(), which makes the range empty and the
    // answer false.
    bool After(std::size_t i, const std::function<bool(const Markup&)>& test) const
    {
        return std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(i) + 1, steps.end(), test);
    }

    // The nearest Cutscene step before i decides: after Play, End, Play the answer is true, after
    // Play, End it is false. A Cutscene without cutOperation counts as Play, as in CheckCutscene.
    bool IsInCutscene(std::size_t i) const
    {
        bool isOpen = false;
        for (std::size_t k = 0; k < i; ++k) {
            if (steps[k].tag == "Cutscene")
                isOpen = steps[k].Get("cutOperation", "Play") == "Play";
        }
        return isOpen;
    }

    void CheckStep(std::size_t i)
    {
        const Markup& step = steps[i];
        const std::string at = step.place.ToString();
        CheckClock(i, at);
        const std::string& kind = step.tag;
        // The WaitCmd or End may stand anywhere later in the list, not just directly behind the
        // step.
        if ((kind == "Attack" || kind == "Hits" || kind == "Chain") &&
            !After(i, [](const Markup& s) { return s.tag == "WaitCmd" || s.tag == "End"; }))
            Report(at, kind + " is not followed by WaitCmd or End");
        if (kind == "Cutscene")
            CheckCutscene(i, at);
        if (kind == "WaitUI")
            CheckWaitUI(i, at);
        // A plain Wait that names an animation waits like a WaitAnim and is held to the same rule.
        if (kind == "WaitAnim" || (kind == "Wait" && step.Has("animType"))) {
            const std::string anim = step.Get("animType");
            // An Anim without animType counts as Idle, but targetType must be written out as
            // Source to match. Idle is refused below even when an Anim plays it.
            const bool isPlayed = Before(i, [&anim](const Markup& s) {
                return s.tag == "Anim" && s.Get("animType", "Idle") == anim && s.Get("targetType") == "Source";
            });
            if (anim == "Idle" || !isPlayed)
                Report(at,
                       "waits for an animation \"" + anim + "\" that no earlier Anim plays on the source to its end");
        }
        if (kind == "Wait" && step.GetFlag("isWaitCutscene") && !IsInCutscene(i))
            Report(at, "waits for a cutscene outside its Play and End");
        // A Camera without animType counts as Default, so it does not give a WaitCamera anything
        // to wait for.
        if (kind == "WaitCamera" &&
            !Before(i, [](const Markup& s) { return s.tag == "Camera" && s.Get("animType", "Default") != "Default"; }))
            Report(at, "waits for a camera that only idles");
        // A missing ctrlNo means 0 on both sides, so an unnumbered wait matches an unnumbered
        // effect. An Effect step without a prefab does not count as a start.
        if (kind == "WaitEffect" && !Before(i, [&step](const Markup& s) {
                return s.tag == "Effect" && s.Get("ctrlNo", "0") == step.Get("ctrlNo", "0") && s.Has("prefab");
            }))
            Report(at, "waits for an effect that no earlier step starts");
        if (kind == "Camera" && (step.Get("animType") == "Invalid" || step.Get("animType") == "__Chain00SEL"))
            Report(at, "asks for the camera kind " + step.Get("animType") + ", which names no request");
    }

    // Frames only grow until the clock restarts; after a wait, a later frame needs a restart of its own.
    void CheckClock(std::size_t i, const std::string& at)
    {
        // With a Wait at frame 5, another step at 5 passes, a step at 6 is reported, and a
        // ResetFrame at 6 passes and lets the count begin again from 0.
        const Markup& step = steps[i];
        const int frame = static_cast<int>(step.GetNumber("frame"));
        if (frame < lastFrame)
            Report(at, fmt::format("frame {} comes after frame {} without a clock reset", frame, lastFrame));
        if (isAfterOpenWait && frame > waitFrame && !IsClockReset(step))
            Report(at, fmt::format("frame {} is timed after an open wait at {}; put a ResetFrame before it", frame,
                                   waitFrame));
        // The frame is taken over even after a report, so frames 5, 2, 2 give one problem and not
        // two.
        lastFrame = frame;
        // The reset must be tested before the wait, or a Cutscene End would be recorded as an open
        // wait and the steps timed after it would be reported.
        if (IsClockReset(step)) {
            lastFrame = 0;
            isAfterOpenWait = false;
        } else if (IsOpenWait(step)) {
            isAfterOpenWait = true;
            waitFrame = frame;
        }
    }

    void CheckCutscene(std::size_t i, const std::string& at)
    {
        const Markup& step = steps[i];
        const std::string type = step.Get("cutType", "Ohgi");
        // A missing cutType reads as Ohgi here and above, so a Play and an End that both leave it
        // out belong together.
        const auto sameEnd = [&type](const Markup& s) {
            return s.tag == "Cutscene" && s.Get("cutOperation") == "End" && s.Get("cutType", "Ohgi") == type;
        };
        if (step.Get("cutOperation", "Play") == "Play") {
            if (!After(i, sameEnd))
                Report(at, "plays a cutscene that no Cutscene End ends");
            // One Pause anywhere earlier in the list is enough for a report, even with a clock
            // reset in between.
            if (Before(i, [](const Markup& s) { return s.tag == "Pause"; }))
                Report(at, "plays a cutscene after a hit stop, which would hold its clock");
        } else if (type == "Entry" && !After(i, [](const Markup& s) {
                       // A fade step without fadeType counts as a fade in.
                       return (s.tag == "Fade" || s.tag == "FadeEx") && s.Get("fadeType", "FadeIn") == "FadeIn";
                   })) {
            Report(at, "ends an entry cutscene without fading back in");
        }
    }

    void CheckWaitUI(std::size_t i, const std::string& at)
    {
        const std::string product = ProductOf(steps[i].Get("type"));
        if (product.empty())
            return;
        // The step must have isOn set; a UIProduct that hides the production does not count as
        // showing it.
        const auto shows = [&product](const Markup& s) {
            return s.tag == "UIProduct" && s.Get("productType") == product && s.GetFlag("isOn");
        };
        if (!Before(i, shows))
            Report(at, "waits for a production \"" + product + "\" that no earlier UIProduct shows");
        // A skill name shown until hidden is hidden before anything waits on it.
        if (product != "SkillName")
            return;
        // Walks back from step i - 1 to step 0. The decrement sits in the condition because k is
        // unsigned and a test for k >= 0 would never fail. The nearest step for the skill name
        // decides, so an earlier endless one that has since been hidden does no harm.
        for (std::size_t k = i; k-- > 0;) {
            const Markup& s = steps[k];
            if (s.tag != "UIProduct" || s.Get("productType") != product)
                continue;
            // A missing duration reads as -1, which stands for shown until hidden; a duration of 0
            // or more passes.
            if (s.GetFlag("isOn") && s.GetNumber("duration", -1) < 0)
                Report(at, "waits on a skill name shown until it is hidden");
            break;
        }
    }

    const std::vector<Markup>& steps;
    std::string place;
    std::vector<std::string> problems;
    // Frame of the previous step, or 0 at the start and after a clock reset.
    int lastFrame = 0;
    bool isAfterOpenWait = false;
    // Has a meaning just while isAfterOpenWait is true.
    int waitFrame = 0;
};

// Every sequence id that the sample's rows and the test server's replies name.
std::set<std::string> NamedSequences()
{
    std::set<std::string> names = SystemSequences;
    // The sample has to be loaded before the root is fetched on the next line.
    Testing::LoadSampleMasterData();
    ResponseMasterDataRoot root = *GameManager::GetMasterDataRoot();
    for (const auto& [table, rows] : Field::Of(root).Members()) {
        for (std::size_t index = 0; index < rows.Size(); ++index) {
            for (const auto& [key, value] : rows.Element(index).Members()) {
                // The key needs "sequence" in lower case somewhere in it. Values of other kinds
                // are left out before GetText is called, and empty text names no sequence.
                if (key.find("sequence") != std::string::npos && value.Kind() == FieldKind::Text &&
                    !value.GetText().empty())
                    names.insert(value.GetText());
            }
        }
    }
    // Matches keys with or without a number, so "skill_sequence_id2": "ABC" yields ABC, while an
    // empty value does not match. The raw string has its own delimiter because the pattern
    // contains a closing bracket followed by a quote, which would end a plain one.
    const Regex named(R"re("skill_sequence_id[0-9]*"\s*:\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(TEST_REPLIES)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string text = Files::Read(entry.path()).value_or("");
        for (const auto& match : named.SearchAll(text))
            names.insert(match.Group(1));
    }
    return names;
}

// Returns null when the file cannot be read, so callers test the result before they load from it.
std::shared_ptr<Bundle> OpenBundle(const std::string& name)
{
    const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/" + name;
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? Bundle::Open(*bytes, path) : nullptr;
}

class SequenceContentTest : public Engine::Testing::EngineTest {};

// A hit sound that its bank lacks is silence, on every hit of its kind.
TEST_F(SequenceContentTest, EveryHitsSoundIsInItsBank)
{
    const std::shared_ptr<Bundle> common = OpenBundle(SystemBundle);
    ASSERT_TRUE(common);
    const Asset<BattleSeqParam::Data> params = common->Load<BattleSeqParam::Data>("btl_seq_param");
    ASSERT_TRUE(params);
    // Keeps one entry per bank name, so that a bank shared by several hits is read once. An empty
    // optional marks a bank that could not be loaded.
    std::map<std::string, std::optional<SoundBank>> banks;
    for (const BattleSeqParam::HitParam& hit : params->hits) {
        if (hit.se_cue.empty())
            continue;
        // Inserts an empty optional for a bank not met before and leaves a known one alone; isNew
        // tells which of the two happened.
        auto [bank, isNew] = banks.try_emplace(hit.se_bank);
        if (isNew) {
            // The bundle's name is in lower case, but the asset inside keeps the bank's own case.
            const std::shared_ptr<Bundle> packed = OpenBundle("sound/" + Strings::ToLower(hit.se_bank));
            const Asset<TextAsset> file = packed ? packed->Load<TextAsset>(hit.se_bank + ".acb") : nullptr;
            bank->second = file ? SoundBank::Read(file->Text()) : std::nullopt;
        }
        // This must stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(bank->second) << hit.se_bank << " of " << hit.code;
        // The count must be exactly 1, so a cue name that occurs twice in the bank fails as well
        // as a missing one.
        EXPECT_EQ(std::ranges::count(bank->second->cues, hit.se_cue, &Cue::name), 1)
            << hit.code << ": " << hit.se_bank << " has no cue " << hit.se_cue;
    }
    // Without this, parameters with no hit sounds at all would pass unnoticed.
    EXPECT_FALSE(banks.empty());
}

TEST_F(SequenceContentTest, EveryNamedSequenceIsPackedWhereTheGameLooksForIt)
{
    for (const std::string& name : NamedSequences()) {
        std::string bundle, asset;
        BattleDefine::CreateSequenceBundle(name, bundle, asset);
        // Replaces the bundle alone; the asset name from CreateSequenceBundle still applies.
        if (SystemSequences.contains(name))
            bundle = SystemBundle;
        const std::shared_ptr<Bundle> packed = OpenBundle(bundle);
        EXPECT_TRUE(packed && packed->Contains(asset)) << name << " is not in " << bundle;
    }
}

TEST_F(SequenceContentTest, EverySequenceEndsAndEveryWaitCanEnd)
{
    const std::vector<Source> sources = ReadSources();
    // With too few sources the loop below would have little or nothing to check and would pass.
    ASSERT_GE(sources.size(), SystemSequences.size());
    for (const Source& source : sources) {
        for (const std::string& problem : SequenceRules(source.markup).Check())
            ADD_FAILURE() << problem;
    }
}

TEST_F(SequenceContentTest, TheRulesFindWhatWouldHang)
{
    // The Cutscene resets the clock and the WaitUI opens a wait at 0, so the Attack at 5 is timed
    // after an open wait. The WaitCamera at 2 then runs backwards from 5, and the Camera comes too
    // late to serve it. The Cutscene stands on the markup's third line, which the expected place
    // below repeats.
    const Markup bad = Markup::Parse(R"(<BattleSeqAsset name="BAD">
        <Pause frame="0"/>
        <Cutscene frame="0" cutOperation="Play"/>
        <WaitUI frame="0" type="SkillName"/>
        <Attack frame="5"/>
        <WaitCamera frame="2"/>
        <Camera frame="2" animType="__Chain00SEL"/>
      </BattleSeqAsset>)",
                                     "bad.xml");
    const std::vector<std::string> problems = SequenceRules(bad).Check();
    const auto has = [&problems](std::string_view text) {
        return std::ranges::any_of(problems, [text](const std::string& p) { return p.find(text) != p.npos; });
    };
    EXPECT_TRUE(has("does not end with End"));
    EXPECT_TRUE(has("bad.xml:3: plays a cutscene that no Cutscene End ends"));
    EXPECT_TRUE(has("after a hit stop"));
    EXPECT_TRUE(has("no earlier UIProduct shows"));
    EXPECT_TRUE(has("Attack is not followed by WaitCmd or End"));
    EXPECT_TRUE(has("timed after an open wait"));
    EXPECT_TRUE(has("frame 2 comes after frame 5"));
    EXPECT_TRUE(has("__Chain00SEL"));
    EXPECT_TRUE(has("only idles"));
}

// Played on an object of no battle, without HUD, camera or cutscene bundles, each sequence must still run out.
TEST_F(SequenceContentTest, EachSequenceRunsOutWithoutItsCutsceneNormallyAndFast)
{
    // Counted in engine steps for each sequence, and the same at both time scales.
    constexpr int FrameBudget = 300;
    for (const float timeScale : {1.0f, 3.0f}) {
        Time::SetScale(timeScale);
        for (const Source& source : ReadSources()) {
            const std::shared_ptr<Bundle> packed = OpenBundle(source.bundle);
            ASSERT_TRUE(packed) << source.bundle;
            const Asset<BattleSeqAsset> asset = packed->Load<BattleSeqAsset>(source.name);
            ASSERT_TRUE(asset) << source.name;

            const Ref<BattleObject> actor = GameObject::Create("Actor")->AddComponent<BattleObject>();
            // Work and performance must be in place before Start, which already runs the first
            // steps.
            actor->NewFCMDWork(true);
            auto perf = std::make_shared<BattlePerformance>();
            actor->SwapPerfReq(perf);
            const TaskHandle playing = actor->Start(BattleSequencePlayer::Play(actor, asset, 0));
            int frames = 0;
            // A sequence that finishes inside Start needs no step at all. The budget turns a hang
            // into a failure with the sequence's name.
            while (playing && frames < FrameBudget) {
                Step();
                ++frames;
            }
            EXPECT_TRUE(perf->isDone) << source.name << " did not end within " << FrameBudget << " frames at x"
                                      << timeScale;
            actor->GetGameObject()->DestroyNow();
        }
    }
    // The scale is shared by the whole engine, so it goes back to normal after the fast round.
    Time::SetScale(1);
}

} // namespace
} // namespace VQX::Battle
