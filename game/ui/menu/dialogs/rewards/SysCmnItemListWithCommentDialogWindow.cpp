/*
 * Shows received things in pages of up to five rows. Open stores the list, sets the headings, the
 * animation and the page total, and shows the first page; the arrows lead through OnChangePage to
 * ShowPage, which builds the rows anew. FillRow chooses between a bare wardrobe picture and the
 * general icon. _Close empties the rows, the list and the headings, so the window can be opened
 * again with another list.
 */
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;
using ItemParam = SysCmnItemListWithCommentDialogWindow::ItemParam;

constexpr std::string_view DressUpPath = "Button_Kigae";

struct Picture {
    std::string bundleName;
    std::string name;
};

// Things to wear are shown by their bare pictures. Empty for one without a master row, and none for anything else.
std::optional<Picture> WardrobePictureOf(const ItemParam& item)
{
    // Both the bundle's name and the picture's name come from the same ID, so the cases differ
    // only in the master table and the naming function.
    const auto picture = [](auto bundleNameOf, const std::string& id) { return Picture{bundleNameOf(id), id}; };
    switch (item.presentType) {
    case EPresentType::Costume:
        if (const auto costume = GameManager::GetMasterData_Costume(item.masterID))
            return picture(UIDefine::CreateCostumeIconBundleName, costume->IconClothesID());
        // An empty picture is not the same as none: it tells FillRow to show no image, where none
        // would send the item to the general icon loader.
        return Picture{};
    case EPresentType::Accessory:
        if (const auto accessory = GameManager::GetMasterData_Accessory(item.masterID))
            return picture(UIDefine::CreateAccessoryIconBundleName, accessory->IconAccessoryID());
        return Picture{};
    case EPresentType::PoseItem:
        if (const auto pose = GameManager::GetMasterData_PoseItem(item.masterID))
            return picture(UIDefine::CreatePoseItemIconBundleName, pose->IconPictureMasterId());
        return Picture{};
    default:
        return std::nullopt;
    }
}

void FillRow(const GameObject& row, const ItemParam& item, bool convertsName)
{
    SetRowText(row, "Text_Name", GameManager::GetAttachmentItemName(item.presentType, item.masterID, convertsName));
    // The count is shown only from two upwards; a single thing has its name alone.
    row.Find("Text_Name/Text_Batsu")->SetActive(item.num > 1);
    SetRowText(row, "Text_Name/Text_Batsu/Text_Num", std::to_string(item.num));

    const std::optional<Picture> picture = WardrobePictureOf(item);
    const Ref<UIIconLoader> icon = row.Find<UIIconLoader>("Prefab_Icon_Item");
    const Ref<ImageAssetController> holder = row.Find<ImageAssetController>("ImgIcon");
    // Just one of the two images can be on. No picture means the general icon, a named picture
    // means the bare image, and an empty one hides both. Each is set both ways, so a row does not
    // depend on its earlier state.
    icon->SetActive(!picture);
    holder->SetActive(picture && !picture->name.empty());
    if (!picture)
        icon->CreateIcon_ByPresentData(item.masterID, item.presentType);
    else if (!picture->name.empty())
        holder->LoadImage(picture->bundleName, picture->name);
}

void GoToDressUp()
{
    using enum MenuDefine::EMenuType;
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    if (!root)
        return;
    // Going back leads to the gacha, and must not play its draw again.
    const bool isAfterDraw = root->NowMenuType() == GachaEffect;
    // Coming from GachaEffect, Gacha is put into the history by hand and the request below passes
    // false. From any other menu nothing is added and it passes true.
    if (isAfterDraw)
        root->AddHistory({.menuType = Gacha});
    root->RequestChangeMenu(Kigae_Select, !isAfterDraw);
}

} // namespace

VQX_COMPONENT(SysCmnItemListWithCommentDialogWindow, "VQX.Menu.SysCmnItemListWithCommentDialogWindow");

void SysCmnItemListWithCommentDialogWindow::OnCreate()
{
    using Dialog = SysCmnItemListWithCommentDialogWindow;
    SysCmnDialogWindow::OnCreate();
    rows = RowList(Body()->Find("Dialog_Widget/Dialog_Present_Bulk/Scroll View/Viewport/Content/Prefab_PresentList_S"));
    BindButton("Button_Close", Bind(this, &Dialog::_Close), SoundDefine::ESECommonUI::Cancel);
    BindButton("Asset_Page/Button_Arrow_R", Bind(this, &Dialog::OnChangePage, EChangePage::UP));
    BindButton("Asset_Page/Button_Arrow_L", Bind(this, &Dialog::OnChangePage, EChangePage::DOWN));
    BindButton(DressUpPath, GoToDressUp);
}

void SysCmnItemListWithCommentDialogWindow::Open(std::vector<ItemParam> newItems, const Setting& setting)
{
    SysCmnDialogWindow::Open();
    if (raycaster)
        raycaster->SetEnabled(true);
    // The list and the type must be stored before the steps below: PageLimit counts the items, and
    // ShowPage reads both.
    items = std::move(newItems);
    dialogType = setting.dialogType;
    ShowHeadings(setting);

    const bool isCostume = dialogType == EDialogType::Costume;
    FindPart<Animator>("")->Play(isCostume ? "CMN_Dialog_Bulk_Kigae" : "CMN_Dialog_Bulk_Normal", 0, 0);
    FindPart<ButtonController>(DressUpPath)->SetActive(isCostume);
    if (isCostume)
        SetButtonText(DressUpPath, MenuText("DIALOG_BUTTON_GETCOSTUME_GO_KIGAE"));

    // The total is written once for each opening, as turning a page changes only the number on the
    // left.
    FindPart<TextEx>("Asset_Page/ValueObj_WithImage/rightValue")->SetBodyText(std::to_string(PageLimit()));
    ShowPage(1);
}

void SysCmnItemListWithCommentDialogWindow::_Close()
{
    Close();
    ClearItem();
    // Default settings blank the title and the comment, so that nothing of this list is left for
    // the next opening.
    ShowHeadings({});
}

void SysCmnItemListWithCommentDialogWindow::ClearItem()
{
    rows.Clear();
    items.clear();
}

// Rounds up: 11 items give (11 + 4) / 5 = 3 pages, and 5 items give 9 / 5 = 1. An empty list gives
// 0, which is raised to 1 so that it still has a first page.
int SysCmnItemListWithCommentDialogWindow::PageLimit() const
{
    return std::max((static_cast<int>(items.size()) + MAX_DRAWITEMLIST - 1) / MAX_DRAWITEMLIST, 1);
}

void SysCmnItemListWithCommentDialogWindow::ShowHeadings(const Setting& setting) const
{
    SetTitle(setting.dialogTitle);
    SetPartText(DescriptionPath, setting.dialogComment);
}

void SysCmnItemListWithCommentDialogWindow::ShowPage(int page)
{
    nowPage = page;
    rows.Clear();
    // The page must lie between 1 and PageLimit, as a subspan that starts beyond the end is
    // undefined. For page 3 of 12 items it starts at index 10 and leaves 2, so two rows are made;
    // an empty list makes none on page 1.
    const std::span<const ItemParam> rest = std::span(items).subspan((page - 1) * MAX_DRAWITEMLIST);
    for (const ItemParam& item : rest.first(std::min<std::size_t>(rest.size(), MAX_DRAWITEMLIST)))
        FillRow(*rows.Add(), item, dialogType != EDialogType::Costume);
    rows.PassDragsOn();
    rows.ScrollToTop();
    FindPart<TextEx>("Asset_Page/ValueObj_WithImage/leftValue")->SetBodyText(std::to_string(page));
    // An arrow that has no page to turn to is greyed, so that it does not look like it might.
    FindPart<ButtonController>("Asset_Page/Button_Arrow_L")->SetEnable(page > 1);
    FindPart<ButtonController>("Asset_Page/Button_Arrow_R")->SetEnable(page < PageLimit());
}

void SysCmnItemListWithCommentDialogWindow::OnChangePage(EChangePage direction)
{
    const int page = nowPage + (direction == EChangePage::UP ? 1 : -1);
    // Keeps to the range that ShowPage needs, whatever state the arrows are in. On page 1 the left
    // arrow would lead to 0, and nothing happens.
    if (page >= 1 && page <= PageLimit())
        ShowPage(page);
}

} // namespace VQX::Menu
