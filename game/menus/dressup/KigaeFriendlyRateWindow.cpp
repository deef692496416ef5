/*
 * Rows are built once from a list of character ids and then filtered again on opening. SetBaseData
 * clones a row for each id, and Open shows the rows whose friendship level with the chosen
 * character is high enough, fills in their digits and puts up the blank text when none qualifies.
 * OnCreate has to run first, because it finds the scroll view, the texts and the row template that
 * the other two use. While the help page is open the window's input is off, and the page's closing
 * callback turns it on again.
 */
#include "game/menus/dressup/KigaeFriendlyRateWindow.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Character.h"
#include "game/data/player/wardrobe/UserFriendlyRate.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(KigaeFriendlyRateWindow, "VQX.Menu.KigaeFriendlyRateWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr const char* BodyPath = "anchor_main/anim_Main/ImgBg";
constexpr int Base = 10;
constexpr int FirstLevel = 1;
// Input stays on for the window's child screens while the page is open.
constexpr bool WebViewBlocksChildren = false;

} // namespace

// A number

KigaeFriendlyRateWindow::Item::TexNum::TexNum(Ref<GameObject> number) : topGO(number), objRoot(number)
{
    // The first child serves as the digit template and stays hidden. Without one objBase remains
    // null, no digits are made, and SetData has nothing to draw.
    if (objRoot && objRoot->ChildCount() > 0) {
        objBase = objRoot->Child(0);
        objBase->SetActive(false);
    }
}

void KigaeFriendlyRateWindow::Item::TexNum::SetData(int inVal)
{
    // Counting starts at one so that 0 still gets a digit; 125 goes to 12 and then 1, which makes
    // three.
    int count = 1;
    for (int rest = inVal; rest >= Base; rest /= Base)
        ++count;
    CreateImg(count);
    int value = inVal;
    for (int index = 0; index < ImageNum(); ++index) {
        const Ref<ImageAssetController>& image = imgList[index];
        // Images left over from a longer number are hidden and kept: after 125, showing 7 uses the
        // first image and hides the other two.
        if (index >= count) {
            image->GetGameObject()->SetActive(false);
            continue;
        }
        image->GetGameObject()->SetActive(true);
        // The second remainder keeps the picture index within 0 to 9 even when the value is
        // negative.
        image->SetImage(((value % Base) + Base) % Base);
        // Digits come out lowest first, so moving each one to the front gives reading order: for
        // 12 the 2 is placed, then the 1 goes before it.
        image->GetGameObject()->SetAsFirstSibling();
        value /= Base;
    }
}

void KigaeFriendlyRateWindow::Item::TexNum::CreateImg(int inNum)
{
    if (!objBase)
        return;
    // The pool only grows, so digits are cloned only when a number is longer than those drawn
    // before it.
    while (ImageNum() < inNum) {
        const Ref<GameObject> digit = objBase->Clone(objRoot);
        digit->SetActive(true);
        imgList.push_back(digit->GetComponent<ImageAssetController>());
    }
}

// A row

KigaeFriendlyRateWindow::Item::Item(Ref<GameObject> row)
    : topGO(row), imgIcon(row->Find<ImageAssetController>("ImgIcon")), imgNum(row->Find("ImgRate/Contents")),
      imgMaxNum(row->Find("ImgRate/Contents_MAX")), objMax(row->Find("ImgRate/Image_MAX"))
{
    if (objMax)
        objMax->SetActive(false);
}

void KigaeFriendlyRateWindow::Item::SetData(const std::string& inCharId)
{
    charId = inCharId;
    const std::string iconId = UIDefine::CreateCharaIconImageID(inCharId);
    if (imgIcon) {
        imgIcon->GetGameObject()->SetActive(true);
        imgIcon->LoadImage(UIDefine::CreateCharaIconBundleName(iconId), iconId);
    }
    SetValue(0, false);
}

void KigaeFriendlyRateWindow::Item::SetActive(bool inFlg)
{
    topGO->SetActive(inFlg);
}

void KigaeFriendlyRateWindow::Item::SetValue(int inVal, bool inMax)
{
    // The plain and the highest-level digits have separate holders. Only the one on show gets the
    // new value; the other may keep old digits, since it is refilled before it is used again.
    imgNum.TopGO()->SetActive(!inMax);
    imgMaxNum.TopGO()->SetActive(inMax);
    if (objMax)
        objMax->SetActive(inMax);
    (inMax ? imgMaxNum : imgNum).SetData(inVal);
}

// The window

void KigaeFriendlyRateWindow::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> body = Find(BodyPath);
    scroll = body->Find<ScrollRect>("List/Scroll View");
    const Ref<GameObject> content = scroll->Content()->GetGameObject();
    // The first row in the list is the template for the clones. If the list is empty, objItemBase
    // stays null and SetBaseData adds no rows.
    if (content->ChildCount() > 0) {
        objItemBase = content->Child(0);
        objItemBase->SetActive(false);
    }
    textTitle = body->Find<TextController>("Text_Title");
    textBlank = body->Find<TextController>("List/Text_Blank");
    const auto close = body->Find<ButtonController>("BtnClose");
    close->SetPushCmnSEType(ESECommonUI::Cancel);
    close->SetPushCallback([self = Bind(this, &KigaeFriendlyRateWindow::Close)](auto&&...) { self(); });
    // The page that explains the friendship rates.
    if (const auto info = body->Find<ButtonController>("BtnInfo")) {
        info->SetPushCmnSEType(ESECommonUI::TapButton);
        // The id is read from strInfoUrl at the press, so it may be set after this callback is
        // bound.
        info->SetPushCallback([self = Bind(this, [](KigaeFriendlyRateWindow& window) {
                                   window.OpenWebView(window.strInfoUrl);
                               })](auto&&...) { self(); });
    }
    isAwake = true;
}

// Rows are appended and earlier ones stay, so an id passed twice gets two rows.
void KigaeFriendlyRateWindow::SetBaseData(const std::vector<std::string>& inHasCharIds, std::string inInfoUrl)
{
    strInfoUrl = std::move(inInfoUrl);
    textBlank->SetText(MenuText("FRIENDLY_RATE_WINDOW_BLANK"));
    if (!objItemBase)
        return;
    for (const std::string& id : inHasCharIds) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scroll, objItemBase);
        row->SetActive(true);
        Item& item = itemList.emplace_back(row);
        item.SetData(id);
    }
}

void KigaeFriendlyRateWindow::Open(const std::string& inTargetCharId, const RateMap& inDicRate)
{
    bool anyShown = false;
    for (Item& item : itemList) {
        const auto rate = inDicRate.find(item.CharId());
        // The chosen character's own row is hidden, as are those with no rate entry, a null entry
        // or a level below 1.
        const bool shows = item.CharId() != inTargetCharId && rate != inDicRate.end() && rate->second &&
                           rate->second->FriendlyRateLevel() >= FirstLevel;
        item.SetActive(shows);
        if (shows)
            item.SetValue(rate->second->FriendlyRateLevel(), rate->second->IsFriendlyRateLevelMax());
        anyShown = anyShown || shows;
    }
    textBlank->GetGameObject()->SetActive(!anyShown);
    // If the id is not in the master data, the title keeps its previous text.
    if (const auto target = GameManager::GetMasterSack().GetCharacter(inTargetCharId))
        textTitle->SetText(Strings::Replace(MenuText("FRIENDLY_RATE_WINDOW_TITLE"), "$1", target->CharacterName()));
    Util::SetScrollPosition(0, scroll, -1);
    SoundManager::PlaySECmnUI(ESECommonUI::OpenWindow);
    top_GO->SetActive(true);
}

void KigaeFriendlyRateWindow::Close()
{
    SoundManager::PlaySECmnUI(ESECommonUI::CloseWindow);
    top_GO->SetActive(false);
}

void KigaeFriendlyRateWindow::OnClose()
{
    Close();
}

void KigaeFriendlyRateWindow::OpenWebView(const std::string& inUrlMasterId)
{
    const std::string url = GameManager::GetMasterStr_Url(inUrlMasterId);
    // This test has to come before input is turned off: with no page opened, no closing callback
    // would turn it on again.
    if (url.empty()) {
        Log::Info("* No URL id:{}", inUrlMasterId);
        return;
    }
    SetRaycastEnable(false, WebViewBlocksChildren, true);
    GameManager::CreateWebViewWindow(url, true, Bind(this, &KigaeFriendlyRateWindow::OnWebViewClosed));
}

void KigaeFriendlyRateWindow::OnWebViewClosed()
{
    // The menu root's raycaster is switched on as well if the root still exists; the window's own
    // input comes back either way.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->SetIsRaycaterEnable(true);
    SetRaycastEnable(true, WebViewBlocksChildren, true);
}

} // namespace VQX::Menu
