/*
 * Runs a window in which the player picks a background from a list of tiles. The constructor finds
 * the parts, SetData clones one tile per background, and Open marks the current one and shows the
 * window. Tapping a tile only selects it; the decide and cancel buttons both end in Report, which
 * closes the window and passes the choice, or nothing, to selCallBack. The button callbacks share
 * a weak token to the window, so a push that comes after the window is gone does nothing.
 */
#include "game/menus/dressup/SelBgWindowBase.h"

#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

constexpr const char* TitleId = "POSE_SEL_BG_TITLE";
constexpr const char* GuideId = "POSE_SEL_BG_GUIDE";
constexpr const char* DecideId = "POSE_SEL_BG_BTN_DECIDE";
constexpr const char* CancelId = "POSE_SEL_BG_BTN_CANCEL";

// An empty reference is skipped, so a layout may lack any of the markers.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// A button's labels are the texts under its first child.
void SetButtonText(const Ref<ButtonController>& button, const std::string& text)
{
    if (button)
        button->SetText(text);
}

} // namespace

SelBgWindowBase::Item::Item(const Ref<GameObject>& root)
    : topGO(root), btn(root->GetComponent<ButtonController>()),
      imgThumbnail(root->Find<ImageController>("ImgBg/Mask/Img")),
      textName(root->Find<TextController>("ImgBg/ImgName/Text")), objSel(root->Find("ImgCursor")),
      objInfo(root->Find("Announce_Set")), objDark(root->Find("ImgBg/Mask/Dark")), objAdd(root->Find("ImgBg/Mask/Add"))
{
    // The markers start hidden whatever state the layout or the cloned tile was in.
    for (const Ref<GameObject>& marker : {objSel, objInfo, objDark, objAdd})
        SetShown(marker, false);
}

void SelBgWindowBase::Item::SetData(const std::optional<KigaeBgData>& background)
{
    // Without a background the item falls back to a default record, is hidden and loses its
    // selection. The info marker is not touched here, so callers set it themselves.
    data = background.value_or(KigaeBgData{});
    SetSelect(false);
    SetShown(topGO, background.has_value());
    if (btn)
        btn->SetLabel(data.id);
    if (textName)
        textName->SetText(data.name);
    if (!imgThumbnail)
        return;
    // Without a thumbnail id the old picture is unloaded, so a reused tile cannot keep showing it.
    if (data.thumbnailId.empty())
        imgThumbnail->UnLoadImage();
    else
        imgThumbnail->LoadImage(UIDefine::GetCommonBGBundleName(data.thumbnailId), data.thumbnailId);
}

void SelBgWindowBase::Item::SetSelect(bool select)
{
    isSelect = select;
    SetShown(objSel, select);
    SetShown(objAdd, select);
}

void SelBgWindowBase::Item::SetInfo(bool info)
{
    SetShown(objInfo, info);
    SetShown(objDark, info);
}

bool SelBgWindowBase::Item::IsInfo() const
{
    // The state is read from the marker itself and not kept in a field, so an item whose layout
    // has no marker never counts as the current background.
    return objInfo && objInfo->IsActiveSelf();
}

SelBgWindowBase::SelBgWindowBase(Ref<GameObject> root, std::string_view logName)
    : topGO(std::move(root)), self(std::make_shared<SelBgWindowBase*>(this))
{
    const Ref<GameObject> window = topGO ? topGO->Find("Window") : Ref<GameObject>{};
    if (!window) {
        // Without its Window object the constructor stops here: no parts are found and no button
        // is connected. Later calls skip the empty references.
        Log::Error("{}: no Window", logName);
        return;
    }
    FindParts(window);
}

void SelBgWindowBase::FindParts(const Ref<GameObject>& window)
{
    textTitle = window->Find<TextController>("Text_Title");
    textGuide = window->Find<TextController>("Text_Guide");
    textBlank = window->Find<TextController>("List/Text_Blank");
    scrollReck = window->Find<ScrollRect>("List/Scroll View");
    // The first child of the scroll content serves as the template for all tiles. It is hidden
    // below, so that only its clones are seen.
    if (scrollReck && scrollReck->Content() && scrollReck->Content()->GetGameObject()->ChildCount() > 0)
        objItemBase = scrollReck->Content()->GetGameObject()->Child(0);
    SetShown(objItemBase, false);

    // The callbacks hold this weak token and not the window's address, so they neither keep the
    // window alive nor call into it once self has been released.
    const std::weak_ptr<SelBgWindowBase*> token = self;
    btnDecide = window->Find<ButtonController>("ButtonView/Button_Yes");
    if (btnDecide) {
        btnDecide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        btnDecide->SetPushCallback([token](auto&&...) {
            if (const auto owner = token.lock())
                (*owner)->OnDecide();
        });
    }
    btnClose = window->Find<ButtonController>("ButtonView/Button_No");
    if (btnClose) {
        btnClose->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
        btnClose->SetPushCallback([token](auto&&...) {
            if (const auto owner = token.lock())
                (*owner)->OnClose();
        });
    }
}

std::string SelBgWindowBase::TemplateName() const
{
    return objItemBase ? objItemBase->Name() : std::string();
}

void SelBgWindowBase::SetData(const std::vector<KigaeBgData>& backgrounds)
{
    if (textTitle)
        textTitle->SetText(MenuText(TitleId));
    if (textGuide)
        textGuide->SetText(MenuText(GuideId));
    SetButtonText(btnDecide, MenuText(DecideId));
    SetButtonText(btnClose, MenuText(CancelId));
    if (textBlank)
        textBlank->GetGameObject()->SetActive(false);
    bgList = backgrounds;
    const std::weak_ptr<SelBgWindowBase*> token = self;
    // Tiles are added to those already in itemList, so Dispose has to run before a second list is
    // set. Without a scroll view or template no tile is made.
    for (const KigaeBgData& background : bgList) {
        const Ref<GameObject> clone =
            scrollReck && objItemBase ? ExtScrollRect::VQX_AddCloneContent(scrollReck, objItemBase) : Ref<GameObject>{};
        if (!clone)
            continue;
        clone->SetName(ItemName(background));
        Item& item = itemList.emplace_back(clone);
        // The clone comes from a hidden template, and SetData switches it on because a background
        // is given.
        item.SetData(background);
        item.SetInfo(false);
        if (item.btn) {
            item.btn->SetPushCallback([token](const std::string&, const std::string& label) {
                if (const auto owner = token.lock())
                    (*owner)->OnItem(label);
            });
        }
    }
}

void SelBgWindowBase::Open(const std::string& currentId)
{
    for (Item& item : itemList) {
        // Marks the background in use and drops the selection left from the last time. The decide
        // button then stays off until OnItem allows it.
        item.SetInfo(item.data.id == currentId);
        item.SetSelect(false);
    }
    if (btnDecide)
        btnDecide->SetEnable(false);
    SetShown(topGO, true);
}

void SelBgWindowBase::Close()
{
    SetShown(topGO, false);
}

void SelBgWindowBase::Dispose()
{
    // Setting no data hides each tile and clears its content before the items themselves are
    // dropped.
    for (Item& item : itemList)
        item.SetData(std::nullopt);
    itemList.clear();
}

// The background that shows cannot be confirmed again.
void SelBgWindowBase::OnItem(const std::string& label)
{
    bool canDecide = false;
    for (Item& item : itemList) {
        // Setting every item on each tap keeps the selection to the tapped id. With A in use, a
        // tap on A selects it but leaves the decide button off, and a tap on B then moves the
        // selection and turns it on.
        item.SetSelect(item.data.id == label);
        if (item.isSelect)
            canDecide = !item.IsInfo();
    }
    if (btnDecide)
        btnDecide->SetEnable(canDecide);
}

void SelBgWindowBase::OnDecide()
{
    // With nothing selected the result is the same empty choice that cancelling gives. Otherwise
    // the record is copied out of the item, so it does not depend on the list afterwards.
    const auto chosen = std::ranges::find_if(itemList, &Item::isSelect);
    Report(chosen == itemList.end() ? std::nullopt : std::optional<KigaeBgData>(chosen->data));
}

void SelBgWindowBase::OnClose()
{
    Report(std::nullopt);
}

// The callback may open the window again: it closes first.
void SelBgWindowBase::Report(std::optional<KigaeBgData> choice)
{
    Close();
    if (selCallBack)
        selCallBack(std::move(choice));
}

} // namespace VQX::Menu
