#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <array>

namespace VQX::Battle {
namespace {

// The second warden attacks and the first and third chain on her attack.
const std::string ChainOfThree = Journey::ChainScript(2);

// Once the chain has played, through the option button's retire question; a battle handed over with no server leaves
// for the title.
constexpr const char* GiveUpTheBattle = R"script(
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap "Canvas_resident/panel/anchor_buttonSystems/Button_option"
wait Button_Yes
sleep 0.5
tap Button_Yes
reach title
)script";

constexpr std::array MemberPictures = {
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_main/mask/Scale/Pos/UNIT_CUT",
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_sub01/mask/Scale/Pos/UNIT_CUT",
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_sub02/mask/Scale/Pos/UNIT_CUT",
};

bool Shows(const Ref<ImageAssetController>& image)
{
    return image && image->ActiveImageAsset();
}

class ChainCutinTest : public Testing::GameTest {
protected:
    // A chain of three in the tower's first battle, up to its cut-in: the members' picture slots.
    std::vector<Ref<ImageAssetController>> PlayAChainOfThree()
    {
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
        Play(ChainOfThree);
        std::vector<Ref<ImageAssetController>> images;
        for (const char* path : MemberPictures)
            images.push_back(Wait(path)->GetComponent<ImageAssetController>());
        return images;
    }
};

// The partners slide in a few frames after the lead: each picture decoded where it was first drawn made that frame
// two or three times as long on the main thread, so they decode on the workers as they load.
TEST_F(ChainCutinTest, TheMembersPicturesDecodeAheadAsTheyLoad)
{
    const std::vector<Ref<ImageAssetController>> images = PlayAChainOfThree();
    WaitUntil("the members' pictures", [&] { return std::ranges::all_of(images, Shows); });
    for (const Ref<ImageAssetController>& image : images) {
        const std::vector<Asset<Texture>> pictures = image->ActiveImageAsset()->Pictures();
        ASSERT_FALSE(pictures.empty());
        for (const Asset<Texture>& picture : pictures)
            EXPECT_TRUE(picture->IsDecodingAhead() || picture->IsOnDevice()) << picture->Name();
    }
}

// Loaded one after the other, the pictures kept the canvas shown and empty for a quarter of a second before the band
// opened; loaded together, every member has her picture from the frame the first one shows.
TEST_F(ChainCutinTest, TheMembersPicturesShowTogether)
{
    const std::vector<Ref<ImageAssetController>> images = PlayAChainOfThree();
    WaitUntil("a member's picture", [&] { return std::ranges::any_of(images, Shows); });
    EXPECT_TRUE(std::ranges::all_of(images, Shows));
}

// The pictures stay loaded from one chain to the next, but no longer than the battle: once it is given up, nothing
// holds them, and the next battle's chain loads its members' own.
TEST_F(ChainCutinTest, TheMembersPicturesAreLetGoWithTheBattle)
{
    const Ref<ImageAssetController> lead = PlayAChainOfThree().front();
    WaitUntil("the lead's picture", [&] { return Shows(lead); });
    const std::weak_ptr<Resource> picture = lead->ActiveImageAsset().Shared();
    Play(GiveUpTheBattle);
    WaitUntil("the picture let go", [&] { return picture.expired(); });
}

} // namespace
} // namespace VQX::Battle
