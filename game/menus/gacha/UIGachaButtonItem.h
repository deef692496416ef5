#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class TextEx;
class UINumberTexture;
struct UserGachaData;
struct UserGachaGroupData;
} // namespace VQX

namespace VQX::Menu {

// One draw button of a gacha page: its face, its count or title, its cost and its step-up badge. Its label is the
// gacha's inner id.
class UIGachaButtonItem : public Component {
public:
    // The index of the title picture.
    enum class EButtonImageType { None = -1, Once, Eleven, Once_Limited, Select_Ticket };

    // [0] for a gacha paid with paid premium currency only, [1] for the others.
    static constexpr std::array<Vector3, 2> ZelvoMoney_Pay_Pos = {Vector3{-100, 2, 0}, Vector3{-70, 2, 0}};
    static constexpr std::array<Vector3, 2> ZelvoMoney_Text_Pos = {Vector3{44, -1, 0}, Vector3{25, -1, 0}};

    static EButtonImageType ButtonImageTypeOf(const UserGachaData& gacha);
    // Whether the gacha can be pressed: a premium-currency shortage can, since the spending flow offers to buy more.
    static bool IsPressable(const UserGachaData& gacha);

    void SetData(const UserGachaData& gacha);
    void SetTicketButtonSetting(const UserGachaGroupData& group);
    void SetActive(bool active);
    Ref<ButtonController> Button();

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();
    void SetFace(const UserGachaData& gacha);
    void SetCountOrTitle(const UserGachaData& gacha);
    void ShowTitle(EButtonImageType type);
    void ShowCount(int count);
    void SetConsumeInfo(const UserGachaData& gacha);
    void PlaceCost(bool isPaidOnly);
    void ShowItemIcon(const UserGachaData& gacha);

    Ref<GameObject> top_GO;
    Ref<ButtonController> button;
    Ref<ImageAssetController> button_image;
    Ref<GameObject> consumeTop_GO;
    Ref<ImageAssetController> consume_Image;
    Ref<GameObject> consumeZelvoMoneyPayText_GO;
    Ref<TextController> consumeNum_Text;
    Ref<GameObject> balloonTop_GO;
    Ref<TextController> balloon_Text;
    Ref<UINumberTexture> buttonNumber_Texture;
    Ref<ImageAssetController> buttonSpecialText_Image;
    Ref<GameObject> stepUpIcon;
    Ref<TextEx> stepUpLeftValue;
    Ref<TextEx> stepUpRightValue;
    bool isAwake = false;
};

} // namespace VQX::Menu
