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

class ChainCutinTest : public Testing::GameTest {};

// The second warden attacks and the first and third chain on her attack.
constexpr const char* ChainOfThree = R"script(
wait "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap "Canvas_resident/panel/anchor_ovras/anim_main/Asset_ovra/Button_ovra (1)"
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack"
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01"
sleep 0.5
tap "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01"
)script";

constexpr std::array MemberPictures = {
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_main/mask/Scale/Pos/UNIT_CUT",
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_sub01/mask/Scale/Pos/UNIT_CUT",
    "Canvas_Battle_Pro_Collabo/panel/anchor_collabo/Collabo3/anim_main/Asset_chara_sub02/mask/Scale/Pos/UNIT_CUT",
};

// The partners slide in a few frames after the lead: each picture decoded where it was first drawn made that frame
// two or three times as long on the main thread, so they decode on the workers as they load.
TEST_F(ChainCutinTest, TheMembersPicturesDecodeAheadAsTheyLoad)
{
    Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
    Play(ChainOfThree);
    std::vector<Ref<ImageAssetController>> images;
    for (const char* path : MemberPictures)
        images.push_back(Wait(path)->GetComponent<ImageAssetController>());
    WaitUntil("the members' pictures", [&] {
        return std::ranges::all_of(
            images, [](const Ref<ImageAssetController>& image) { return image && image->ActiveImageAsset(); });
    });
    for (const Ref<ImageAssetController>& image : images) {
        const std::vector<Asset<Texture>> pictures = image->ActiveImageAsset()->Pictures();
        ASSERT_FALSE(pictures.empty());
        for (const Asset<Texture>& picture : pictures)
            EXPECT_TRUE(picture->IsDecodingAhead() || picture->IsOnDevice()) << picture->Name();
    }
}

} // namespace
} // namespace VQX::Battle
