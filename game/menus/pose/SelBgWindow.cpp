#include "game/menus/pose/SelBgWindow.h"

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

namespace VQX::Menu::KigaePose {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

SelBgWindow::Item::Item(const Ref<GameObject>& root)
    : topGO(root), btn(root->GetComponent<ButtonController>()),
      imgThumbnail(root->Find<ImageController>("ImgBg/Mask/Img")),
      textName(root->Find<TextController>("ImgBg/ImgName/Text")), objSel(root->Find("ImgCursor")),
      objInfo(root->Find("Announce_Set")), objDark(root->Find("ImgBg/Mask/Dark")), objAdd(root->Find("ImgBg/Mask/Add"))
{
    for (const Ref<GameObject>& marker : {objSel, objInfo, objDark, objAdd})
        SetShown(marker, false);
}

void SelBgWindow::Item::SetData(const std::optional<BgData>& bg)
{
    if (!bg) {
        data = {};
        if (btn)
            btn->SetLabel({});
        if (textName)
            textName->SetText({});
        if (imgThumbnail)
            imgThumbnail->UnLoadImage();
        SetSelect(false);
        SetShown(topGO, false);
        return;
    }
    data = *bg;
    SetShown(topGO, true);
    topGO->SetName("BgItem_" + data.id);
    SetSelect(false);
    if (btn)
        btn->SetLabel(data.id);
    if (textName)
        textName->SetText(data.name);
    if (!imgThumbnail)
        return;
    if (data.thumbnailId.empty())
        imgThumbnail->UnLoadImage();
    else
        imgThumbnail->LoadImage(UIDefine::GetCommonBGBundleName(data.thumbnailId), data.thumbnailId);
}

void SelBgWindow::Item::SetSelect(bool select)
{
    isSelect = select;
    SetShown(objSel, select);
    SetShown(objAdd, select);
}

void SelBgWindow::Item::SetInfo(bool info)
{
    SetShown(objInfo, info);
    SetShown(objDark, info);
}

bool SelBgWindow::Item::IsInfo() const
{
    return objInfo && objInfo->IsActiveSelf();
}

SelBgWindow::SelBgWindow(Ref<GameObject> root) : topGO(std::move(root)), self(std::make_shared<SelBgWindow*>(this))
{
    const Ref<GameObject> window = topGO ? topGO->Find("Window") : Ref<GameObject>{};
    if (!window) {
        Log::Error("SelBgWindow: no Window");
        return;
    }
    textTitle = window->Find<TextController>("Text_Title");
    textGuide = window->Find<TextController>("Text_Guide");
    textBlank = window->Find<TextController>("List/Text_Blank");
    scrollReck = window->Find<ScrollRect>("List/Scroll View");
    if (scrollReck && scrollReck->Content() && scrollReck->Content()->GetGameObject()->ChildCount() > 0)
        objItemBase = scrollReck->Content()->GetGameObject()->Child(0);
    SetShown(objItemBase, false);

    const std::weak_ptr<SelBgWindow*> token = self;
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

void SelBgWindow::SetData(const std::vector<BgData>& backgrounds)
{
    if (textTitle)
        textTitle->SetText(MenuText("POSE_SEL_BG_TITLE"));
    if (textGuide)
        textGuide->SetText(MenuText("POSE_SEL_BG_GUIDE"));
    if (btnDecide)
        btnDecide->SetText(MenuText("POSE_SEL_BG_BTN_DECIDE"));
    if (btnClose)
        btnClose->SetText(MenuText("POSE_SEL_BG_BTN_CANCEL"));
    if (textBlank)
        textBlank->GetGameObject()->SetActive(false);
    bgList = backgrounds;
    const std::weak_ptr<SelBgWindow*> token = self;
    for (const BgData& background : bgList) {
        const Ref<GameObject> clone = ExtScrollRect::VQX_AddCloneContent(scrollReck, objItemBase);
        if (!clone)
            continue;
        clone->SetActive(true);
        Item& item = itemList.emplace_back(clone);
        item.SetData(background);
        if (item.btn) {
            item.btn->SetPushCallback([token](const std::string&, const std::string& label) {
                if (const auto owner = token.lock())
                    (*owner)->OnItem(label);
            });
        }
        item.SetInfo(false);
    }
}

void SelBgWindow::Open(const std::string& currentId)
{
    for (Item& item : itemList) {
        item.SetInfo(item.data.id == currentId);
        item.SetSelect(false);
    }
    if (btnDecide)
        btnDecide->SetEnable(false);
    SetShown(topGO, true);
}

void SelBgWindow::Close()
{
    SetShown(topGO, false);
}

void SelBgWindow::Dispose()
{
    for (Item& item : itemList)
        item.SetData(std::nullopt);
    itemList.clear();
}

// The background that shows cannot be confirmed again.
void SelBgWindow::OnItem(const std::string& label)
{
    bool canDecide = false;
    for (Item& item : itemList) {
        item.SetSelect(item.data.id == label);
        if (item.isSelect)
            canDecide = !item.IsInfo();
    }
    if (btnDecide)
        btnDecide->SetEnable(canDecide);
}

void SelBgWindow::OnDecide()
{
    const auto chosen = std::ranges::find_if(itemList, &Item::isSelect);
    std::optional<BgData> bg;
    if (chosen != itemList.end())
        bg = chosen->data;
    Report(std::move(bg));
}

void SelBgWindow::OnClose()
{
    Report(std::nullopt);
}

void SelBgWindow::Report(std::optional<BgData> bg)
{
    if (selCallBack)
        selCallBack(std::move(bg));
    Close();
}

} // namespace VQX::Menu::KigaePose
