/*
 * Runs story scripts on a stage and compares a short text picture of that stage with the expected
 * one. Check() plays a table row by row and calls one describer after each script: Portraits(),
 * Images(), Backdrop(), Effects() or Channels(). The describers read the scene's objects or the
 * sound manager at that moment, and Images() and Backdrop() share the Place() and Hex() formats. A
 * row's expected text includes what earlier rows left behind, so rows can't be reordered or
 * dropped on their own. The last test instead measures how long waits run under fast-forward.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "game/story/scene/AdventureBG.h"
#include "game/story/scene/AdventureBucManager.h"
#include "game/story/scene/AdventureEffectManager.h"
#include "game/story/scene/AdventureImageManager.h"
#include "game/story/scene/StoryLayers.h"
#include "tests/support/game/StoryTest.h"

namespace VQX::Adv {
namespace {

// Each table's scripts run one after the other on the same stage.
class StageCommandsTest : public Testing::StoryTest {
protected:
    struct Case {
        const char* script;
        const char* stage;
    };

    void Check(std::initializer_list<Case> cases, std::string (*describe)())
    {
        for (const Case& row : cases) {
            RunToEnd(row.script);
            // A mismatch doesn't stop the table, so one wrong row can make later rows fail as
            // well; look at the first script printed.
            EXPECT_EQ(describe(), row.stage) << row.script;
        }
    }

    // Shows x and y as whole numbers and the x scale to two significant digits, so small leftovers
    // of a finished move don't matter. A difference in z or in the y scale goes unseen.
    static std::string Place(const ObjectQueries& object)
    {
        const Ref<Transform> transform = object.GetTransform();
        const Vector3 position = transform->LocalPosition();
        return fmt::format("({} {} x{:.2g})", RoundToInt(position.x), RoundToInt(position.y),
                           transform->LocalScale().x);
    }

    static std::string Hex(Color color)
    {
        const Color32 bytes = Color32::From(color);
        return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
    }

    // For each slot in use: its position, her number and face, "dim", its alpha and how far it has moved.
    static std::string Portraits()
    {
        // The x at which a portrait rests in each position, indexed by position, so it needs an
        // entry for every position below Num. A portrait in position 0 at x -250 is -250 - (-320)
        // = 70 away and prints " +70".
        static constexpr int HomeX[] = {-320, 320, 0, 470};
        std::string text;
        for (int position = 0; position < AdventureBucManager::Num; ++position) {
            const Ref<AdventureBuc> slot = Stage().mBucManager->Slot(position);
            if (!slot->IsUse())
                continue;
            const int shift = RoundToInt(slot->GetTransform()->LocalPosition().x) - HomeX[position];
            // The last character of the id stands for the whole id, so OVRA_0002 prints as 2. Ids
            // used in one table must differ in that character.
            text += fmt::format("[{}:{}/{}", position, slot->Shown().charaID.back(), slot->Shown().faceID);
            text += slot->Find<Image>("image00/image")->GetColor().r < 1 ? " dim" : "";
            // An alpha of 128 out of 255 is about 0.502 and prints as 0.5; full alpha prints
            // nothing.
            text += slot->GetAlpha() < 1 ? fmt::format(" {:.1f}", slot->GetAlpha()) : "";
            text += shift != 0 ? fmt::format(" {:+}]", shift) : "]";
        }
        return text;
    }

    static std::string Images()
    {
        std::string text;
        for (int layer = 0; layer < AdventureImageManager::LAYER_MAX; ++layer) {
            const Ref<AdventureImage> image = Stage().mAdvImageManager->Layer(layer);
            const Ref<Image> picture = image->GetComponent<Image>();
            // A layer without a sprite is left out, so a closed picture shows as a missing entry.
            if (picture->GetSprite())
                text += fmt::format("[{}:{} {} {}]", layer, picture->GetSprite()->Name(), Place(*image),
                                    Hex(image->GetColor()));
        }
        return text;
    }

    // Gives the background's sprite and colour, the place of the background's parent, the place of
    // the field layer's Root, and last the fade's colour, or "open" while the fade image is
    // disabled.
    static std::string Backdrop()
    {
        const Ref<Image> picture = Stage().mBG->GetComponent<Image>();
        const Ref<RawImage> fade = FindLayer(StoryLayer::SystemLayer)->Find<RawImage>("Fade00");
        return fmt::format("{} {} {} {} {}", picture->GetSprite() ? picture->GetSprite()->Name() : "none",
                           Hex(picture->GetColor()), Place(*Stage().mBG->GetGameObject()->Parent()),
                           Place(*FindLayer(StoryLayer::FieldLayer)->Find("Root")),
                           fade->IsEnabled() ? Hex(fade->GetColor()) : "open");
    }

    static std::string Effects()
    {
        std::string slots;
        // Slots 0 to 8 are asked, so the text says nothing about the slot 9 that the first Effects
        // row names.
        for (int slot = 0; slot < 9; ++slot)
            slots += Stage().mAdvEffectManager->IsEnd(slot) ? "" : std::to_string(slot);
        return slots;
    }

    static std::string Channels()
    {
        std::string channels;
        for (int channel = 0; channel < SoundManager::SOUND_PLAYER_MAX; ++channel)
            channels += SoundManager::IsPlayCh(channel) ? std::to_string(channel) : "";
        return channels;
    }
};

TEST_F(StageCommandsTest, Portraits)
{
    // Position 4 and position -1 change nothing. OVRA_0001 keeps position 1 when BUC_AUTO_INOUT
    // names her again and just changes face. With four positions filled, OVRA_0005 takes over
    // position 0 from OVRA_0002, who was named before OVRA_0001 in the row above. HERO shows as 6
    // through its replacement tag. The moves add up, 100 - 30 = 70, until BUC_MOVE_RESET brings
    // the portrait home.
    Check(
        {
            {"BUC_IN,OVRA_0001,0,1,0,0,0,0,true; BUC_IN,OVRA_0002,0,4,0,0,0,0", "[1:1/0]"},
            {"BUC_AUTO_INOUT,OVRA_0002,1,0,0,0,0; BUC_AUTO_INOUT,OVRA_0001,7,0,0,0,0", "[0:2/1][1:1/7]"},
            {"BUC_AUTO_INOUT,OVRA_0003,0,0,0,0,0; BUC_AUTO_INOUT,OVRA_0004,0,0,0,0,0; "
             "BUC_AUTO_INOUT,OVRA_0005,2,0,0,0,0",
             "[0:5/2][1:1/7][2:3/0][3:4/0]"},
            {"BUC_OUT_POS,3; BUC_OUT_CHARA,OVRA_0003; BUC_OUT_POS,-1; BUC_WAIT", "[0:5/2][1:1/7]"},
            {"BUC_SET_HIGHLIGHT_ALL,false; BUC_SET_HIGHLIGHT,OVRA_0001,true; BUC_PUT_OUT,0", "[0:5/2 dim][1:1/7]"},
            {"BUC_SET_HIGHLIGHT_POS,0,true; BUC_ALPHA,OVRA_0001,128,0.2; BUC_ALPHA_POS,0,0,0; BUC_WAIT",
             "[0:5/2 0.0][1:1/7 0.5]"},
            {"BUC_OUT_ALL; REPLACE_CHARA_TAG,HERO,OVRA_0006; BUC_IN,HERO,3,0,0,0,0,0,true", "[0:6/3]"},
            {"BUC_MOVE,0,{100 0},0.1; BUC_MOVE_WAIT; BUC_ADD_MOVE,0,{-30 0},0.1; BUC_MOVE_WAIT", "[0:6/3 +70]"},
            {"BUC_MOVE_RESET; BUC_JUMP,0,{0 0},0,10,0.1; BUC_JUMP,1,{0 0},1,10,9; BUC_JUMP_WAIT", "[0:6/3]"},
        },
        Portraits);
}

TEST_F(StageCommandsTest, Images)
{
    // Layer 6 shows nothing, and waiting for it still ends. An unknown easing name still reaches
    // the target scale of 3. Setting a new picture on layer 2 starts again at scale 1 and white,
    // and a shake ends where it began, at 30 40. IMAGE_MONOCHROME puts the white sprite on layer
    // 0, and the 128 it is given doesn't appear in the image's own colour.
    Check(
        {
            {"IMAGE_SET,2,IMG_HOLLOW,{100 200}; IMAGE_SET,6,IMG_HOLLOW,{0 0}; IMAGE_WAIT,2; IMAGE_WAIT,6",
             "[2:IMG_HOLLOW (100 200 x1) #ffffffff]"},
            {"IMAGE_POSITION,2,{5 6}; IMAGE_SCALE,2,{2 2}; IMAGE_COLOR,2,{255 0 0 255}",
             "[2:IMG_HOLLOW (5 6 x2) #ff0000ff]"},
            {"IMAGE_POSITION_MOVE,2,{-50 0},0.2,OutQuad; IMAGE_SCALE_MOVE,2,{3 3},0.1,nosuch; IMAGE_COLOR_MOVE,2,{0 0 "
             "255 255},0.3,Linear; IMAGE_WAIT_ALL",
             "[2:IMG_HOLLOW (-50 0 x3) #0000ffff]"},
            {"IMAGE_SET,2,IMG_TITLE_PROLOGUE,{30 40},0; IMAGE_WAIT,2; IMAGE_SHAKE,2,0,0.2,30,9,9; IMAGE_WAIT,2",
             "[2:IMG_TITLE_PROLOGUE (30 40 x1) #ffffffff]"},
            {"IMAGE_CLOSE,2; IMAGE_MONOCHROME,0,{128 128 128}; IMAGE_WAIT_ALL", "[0:white (0 0 x1) #ffffffff]"},
            {"IMAGE_CLOSE_ALL,0.2; IMAGE_WAIT_ALL", ""},
        },
        Images);
}

TEST_F(StageCommandsTest, BackgroundsMovesAndFades)
{
    // An empty name gives the white sprite in the asked colour, and of two BG commands in a row
    // the later one wins. A crossfade ends opaque although its colour has alpha 0. LAYER_MOVE with
    // -1 moves both places, and 100 at scale 2 ends at 100 x 2 = 200; layer 2 changes neither.
    // Resetting layer 1 brings back just the field's Root. The final 0.7 seconds outlast the 0.5
    // second fade-out, so it would show if FADE_IN hadn't replaced it.
    Check(
        {
            {"BG_CROSSFADE,ILT_BG_A_0001_00,0,{9 9 9 9}; BG,,{0 0 0 255}; BG_WAIT",
             "white #000000ff (0 0 x1) (0 0 x1) open"},
            {"BG,ILT_BG_A_0001_00,{9 9 9 9}; BG,ILT_BG_A_0001_01,{255 255 255 255}; BG_WAIT",
             "ILT_BG_A_0001_01 #ffffffff (0 0 x1) (0 0 x1) open"},
            {"BG_CROSSFADE,ILT_BG_A_0001_02,0.1,{255 0 0 0}; TIME_WAIT,0.5",
             "ILT_BG_A_0001_02 #ff0000ff (0 0 x1) (0 0 x1) open"},
            {"LAYER_MOVE,-1,{100 0},2,0.1; LAYER_MOVE,2,{9 9},9,0; LAYER_MOVE_WAIT",
             "ILT_BG_A_0001_02 #ff0000ff (200 0 x2) (200 0 x2) open"},
            {"LAYER_MOVE_RESET,1; FADE_OUT,0,{0 255 0},0.1; FADE_OUT,5,{0 0 0},9; FADE_WAIT",
             "ILT_BG_A_0001_02 #ff0000ff (200 0 x2) (0 0 x1) #00ff00ff"},
            {"FADE_OUT,0,{0 0 0},0.5; FADE_IN,0,{0 0 0},0.1; TIME_WAIT,0.7",
             "ILT_BG_A_0001_02 #ff0000ff (200 0 x2) (0 0 x1) open"},
        },
        Backdrop);
}

TEST_F(StageCommandsTest, Effects)
{
    // A duration of -1 still runs after seven seconds, until EFFECT_LOOP_OFF lets it end.
    // Attaching to a character who isn't on stage starts nothing. Slot 3 still counts as running
    // half a second after its first EFFECT_DESTROY. Waiting for an effect whose name is unknown
    // ends too.
    Check(
        {
            {"EFFECT_SET,6,EFF_EMBERS,{0 0},{1 1},-1; EFFECT_SET,9,EFF_EMBERS,{0 0},{1 1},-1; TIME_WAIT,7", "6"},
            {"EFFECT_SET,0,EFF_PETALS,{0 0},{1 1},0.2; EFFECT_WAIT,0; EFFECT_LOOP_OFF,6; EFFECT_WAIT,6", ""},
            {"EFFECT_SET_ATTACH_CHARA,3,EFF_SPARKLE,OVRA_0001,{0 0},{1 1},-1", ""},
            {"BUC_IN,OVRA_0001,0,0,0,0,0,0; EFFECT_SET_ATTACH_CHARA,3,EFF_EMBERS,OVRA_0001,{0 0},{1 1},-1; "
             "EFFECT_DESTROY,3; TIME_WAIT,0.5",
             "3"},
            {"EFFECT_DESTROY,3; EFFECT_SET,1,NO_SUCH,{0 0},{1 1},-1; EFFECT_SET,2,,{0 0},{1 1},-1; EFFECT_WAIT,1", ""},
        },
        Effects);
}

TEST_F(StageCommandsTest, Sounds)
{
    Journey::Run(*this, "the music banks", GameManager::ChangeSoundReference(false));
    // Digits are channel numbers, so "014" means 0, 1 and 4. The rain leaves no channel playing
    // before LOAD_BANK has run, and waiting for it doesn't hang. Half a second into its one second
    // fade-out the rain still holds channel 4, and WAIT_SE_FADE then sees it out.
    Check(
        {
            {"PLAY_BGM,20_adv_daily,0; PLAY_SE,SE_ADV_RAIN,true; WAIT_SE,SE_ADV_RAIN", "0"},
            {"LOAD_BANK,SE_CMN_STR; PLAY_SE,SE_ADV_HIT,true; PLAY_SE_FADE,SE_ADV_RAIN,true,0.1; TIME_WAIT,3", "014"},
            {"STOP_SE,SE_ADV_HIT; STOP_SE_FADE,SE_ADV_RAIN,1; STOP_BGM,0; TIME_WAIT,0.5", "4"},
            {"WAIT_SE_FADE,SE_ADV_RAIN", ""},
        },
        Channels);
}

TEST_F(StageCommandsTest, OnlySomeWaitsGiveWayToFastForward)
{
    constexpr int Second = 30;
    RunToEnd("BG,ILT_BG_A_0001_01,{255 255 255 255}; BUC_IN,OVRA_0001,0,0,0,0,0,0,true; BG_WAIT");
    // Set after the opening script, so that the background and portrait the cases need are brought
    // in at normal speed.
    Interpreter().SetSkipWait(true);

    // The wait command decides, not the effect: the same BG_SHAKE holds the script under BG_WAIT
    // and lets it go under BG_SHAKE_WAIT.
    const std::pair<const char*, bool> cases[] = {
        {"BUC_SHAKE,OVRA_0001,0,1,10,5,5; BUC_SHAKE_WAIT,OVRA_0001", false},
        {"BUC_SHAKE_POS,0,1,1,0,5,5; BUC_SHAKE_POS_WAIT,0", false},
        {"BUC_JUMP,0,{0 0},2,10,1; BUC_JUMP_WAIT", false},
        {"BUC_MOVE,0,{9 0},1; BUC_MOVE_WAIT", true},
        {"BG_SHAKE,0,1,10,5,5; BG_WAIT", false},
        {"BG_SHAKE,0,1,10,5,5; BG_SHAKE_WAIT", true},
        {"FADE_IN,1,{0 0 0},1; FADE_WAIT", false},
        {"TXT_WAIT,a,b", true},
        {"UI_SMOKE_ON,{-100 50},{100 -50}; UI_SMOKE_OFF; TIME_WAIT,1", false},
    };
    // Half of Second is 15, well below the 30 that a kept one-second wait takes, so a few extra
    // steps can't change the answer.
    for (const auto& [script, isCutShort] : cases)
        EXPECT_EQ(RunToEnd(script) < Second / 2, isCutShort) << script;
}

} // namespace
} // namespace VQX::Adv
