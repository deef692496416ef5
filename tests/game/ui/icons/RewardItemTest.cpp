#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>
#include <ranges>

namespace VQX::Testing {
namespace {

class RewardItemTest : public GameTest {
protected:
    Rect ScreenRectOf(std::string_view path)
    {
        const auto corners = Wait(path)->GetComponent<RectTransform>()->WorldCorners();
        const auto [minX, maxX] = std::ranges::minmax(corners | std::views::transform([](auto c) { return c.x; }));
        const auto [minY, maxY] = std::ranges::minmax(corners | std::views::transform([](auto c) { return c.y; }));
        return Rect::FromCorners({minX, minY}, {maxX, maxY});
    }
};

// A reward's count chip lies along the icon's foot beside the rarity stars, which run from the foot's left: the two
// never cover each other, whatever the count.
TEST_F(RewardItemTest, TheCountStaysClearOfTheRarityStars)
{
    Play("icons Icons");
    const auto reward = std::make_shared<UserRewardData>();
    reward->ExpectPresentData()->SetData(GameDefine::EPresentType::Item, "OITEM_RM_0002", "", 500);
    Wait("Reward_3")->GetComponent<UIRewardItem>()->SetData(reward, false);
    Expect("Reward_3/Image_RewardNoBG/Text_ItemNum", "500");

    const Rect stars = ScreenRectOf("Reward_3/ObjectIcons/ItemIcon_Item2/gfx/Icon_Rarity");
    const Rect count = ScreenRectOf("Reward_3/Image_RewardNoBG");
    EXPECT_GE(count.Min().x, stars.Max().x);
}

} // namespace
} // namespace VQX::Testing
