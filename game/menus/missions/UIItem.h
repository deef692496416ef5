#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/data/player/rewards/UserMissionSack.h"

namespace Engine {
class Image;
}

namespace VQX {
class ButtonController;
class TextController;
class TextEx;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

// One row of the mission list: the goal, the progress, the time left, the reward and its claim button.
class UIItem : public Component {
public:
    // The ground of a mission whose reward waits to be claimed.
    static constexpr Color COMP_IMAGE_BASE_COLOR = {1.0f, 0.9411765f, 0.7411765f, 1.0f};

    // The claim button's label is the mission's user id.
    void SetData(const UserMissionData& mission);
    void SetParentScrollRect(Ref<Component> scrollView);
    Ref<ButtonController> ClaimButton() const { return compleat_Button; }

    // The largest whole unit of the time left, by its menu text; the zero text once it is over.
    static std::string RestTimeText(TimeSpan rest);

private:
    void Awake();
    void ShowReward(const UserRewardData& reward) const;
    void ShowTaken(const UserMissionData& mission) const;
    void ShowOpen(const UserMissionData& mission) const;

    Ref<GameObject> top_GO;
    Ref<UIIconLoader> object_Icon;
    Ref<TextController> condition_Text;
    Ref<TextController> day_Text;
    Ref<ButtonController> compleat_Button;
    Ref<GameObject> compButtonImage_GO;
    Ref<TextEx> leftValue_Text;
    Ref<TextEx> rightValue_Text;
    Ref<TextController> itemName_Text;
    Ref<Image> baseImage;
    Ref<GameObject> clearStamp;
    Ref<GameObject> glayOut;
    Ref<GameObject> compBtnGlayOut;
    bool isAwake = false;
};

} // namespace VQX::Menu
