#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
class Sprite;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class ImageController;
class TextController;
class TextEx;
class UIScrollSet;
struct UserGachaBoxData;
struct UserGachaGroupData;
} // namespace VQX

namespace VQX::Menu {

class UIGachaButtonItem;
class UIGachaPanelView;
class UIGachaPossessionViewItem;

// One page of the gacha list: a banner group in its normal layout (up to three draw buttons, the ticket button, the
// small sheet of a panel gacha) or in its box layout (two draw buttons, the box's number, counts and prizes, and the
// next-box button).
class UIGachaGroupItem : public Component {
public:
    static constexpr int NORMAL_GACHA_BUTTON_MAX = 3;
    static constexpr int BOX_GACHA_BUTTON_MAX = 2;
    // Its draw buttons keep the tickets apart except in this group.
    static constexpr std::string_view TicketBoxGroupID = "ticket_G12s_box";

    void SetData(const UserGachaGroupData* group);
    // Shows the banner exactly when there is one.
    void SetImage(Asset<Sprite> sprite);
    void Clear();
    int GetSiblingIndex() const;

    int ButtonNum() const { return static_cast<int>(buttonList.size()); }
    int BoxButtonNum() const { return static_cast<int>(buttonBoxList.size()); }
    Ref<UIGachaButtonItem> GetButtonItem(int index);
    Ref<UIGachaButtonItem> GetButtonboxItem(int index);
    Ref<UIGachaPanelView> PanelView();
    Ref<ButtonController> NextBoxButton();
    const std::string& ImageUrl() const { return image_url; }

    // The two digits of a box's number: the tens, hidden for a number below 10, and the units.
    struct BoxDigits {
        int tens = -1;
        int units = 0;
    };
    static BoxDigits DigitsOf(int number);

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();
    Ref<UIGachaButtonItem> AddButton(const Ref<GameObject>& buttons, int index);
    void _setData_Normal(const UserGachaGroupData* group);
    void _setData_BoxGacha(const UserGachaGroupData* group);
    void FillNormalButtons(const UserGachaGroupData& group);
    void SetBoxNumber(int number);
    void FillPrizes(const UserGachaGroupData& group);
    void FillPrize(int index, Ref<GameObject> row);
    bool IsEventEnded(const UserGachaGroupData& group) const;

    Ref<GameObject> top_GO;
    Ref<ImageController> web_Image;
    std::vector<Ref<UIGachaButtonItem>> buttonList;
    std::vector<Ref<UIGachaButtonItem>> buttonBoxList;
    Ref<UIGachaPossessionViewItem> possessionViewItem;
    Ref<UIGachaPossessionViewItem> possessionViewItemBox;
    Ref<UIGachaPanelView> panel_View;
    std::string image_url;
    Ref<GameObject> boxItemUIBase;
    Ref<ScrollRect> boxItemScrollRect;
    Ref<UIScrollSet> boxItemScrollSet;
    Ref<ImageAssetController> oneNumText;
    Ref<ImageAssetController> tenNumText;
    Ref<ButtonController> button_nextbox;
    Ref<TextController> text_nextbox;
    Ref<TextController> totalitemtitle_Text;
    Ref<TextEx> maxBoxNum_Text;
    Ref<TextEx> nowBoxNum_Text;
    Ref<ImageAssetController> eventEnd_Image;
    Ref<TextController> evebtEnd_Text;
    Ref<GameObject> boxGachaTop_GO;
    Ref<GameObject> normalGachaTop_GO;
    // The box whose prizes the list shows.
    std::shared_ptr<UserGachaBoxData> shownBox;
    bool isPrizeListBuilt = false;
    bool isAwake = false;
};

} // namespace VQX::Menu
