/*
 * Declares the balance display of a gacha page, whose StartView_ methods each select one EView and
 * fill the matching pane, with NowView telling which is current.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class ImageAssetController;
class TextController;
struct UserGachaGroupData;
} // namespace VQX

namespace VQX::Menu {

// What the player holds of the currency or the item that a page's gachas cost.
class UIGachaPossessionViewItem : public Component {
public:
    // Money and Item are separate views but share the ItemViewer pane, so NowView is what tells
    // them apart.
    enum class EView { None = -1, ZelvoMoney, Money, Item };

    struct ZelvoMoneyVewer {
        Ref<GameObject> top_GO;
        Ref<TextController> freeNum_Text;
        Ref<TextController> payNum_Text;
    };

    struct ItemViewer {
        Ref<GameObject> top_GO;
        Ref<TextController> num_Text;
        Ref<ImageAssetController> icon_Image;
    };

    void StartView_ByGachaGroupData(const UserGachaGroupData& group);
    void StartView_ZelvoMoney(int inPayNum, int inFreeNum);
    void StartView_GameMoney(int inNum);
    void StartView_Item(const std::string& inMasterID, int inNum);
    void StartView_None();
    EView NowView() const { return nowView; }

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();
    void Show(EView view);

    ZelvoMoneyVewer zelvoMoneyViewer;
    ItemViewer itemViewer;
    // The view that the first Awake applies, before a StartView_ method chooses one.
    EView nowView = EView::ZelvoMoney;
    bool isAwake = false;
};

} // namespace VQX::Menu
