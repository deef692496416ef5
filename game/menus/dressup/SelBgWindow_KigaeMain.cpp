#include "game/menus/dressup/SelBgWindow_KigaeMain.h"

#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr const char* TitleId = "POSE_SEL_BG_TITLE";
constexpr const char* GuideId = "POSE_SEL_BG_GUIDE";
constexpr const char* DecideId = "POSE_SEL_BG_BTN_DECIDE";
constexpr const char* CancelId = "POSE_SEL_BG_BTN_CANCEL";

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

SelBgWindow_KigaeMain::Item::Item(const Ref<GameObject>& root)
    : topGO(root), btn(root->GetComponent<ButtonController>()),
      imgThumbnail(root->Find<ImageController>("ImgBg/Mask/Img")),
      textName(root->Find<TextController>("ImgBg/ImgName/Text")), objSel(root->Find("ImgCursor")),
      objInfo(root->Find("Announce_Set")), objDark(root->Find("ImgBg/Mask/Dark")), objAdd(root->Find("ImgBg/Mask/Add"))
{
    for (const Ref<GameObject>& marker : {objSel, objInfo, objDark, objAdd})
        SetShown(marker, false);
}

void SelBgWindow_KigaeMain::Item::SetData(const KigaeBgData& background)
{
    data = background;
    topGO->SetActive(true);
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

void SelBgWindow_KigaeMain::Item::SetSelect(bool select)
{
    isSelect = select;
    SetShown(objSel, select);
    SetShown(objAdd, select);
}

bool SelBgWindow_KigaeMain::Item::IsCurrent() const
{
    return objInfo && objInfo->IsActiveSelf();
}

SelBgWindow_KigaeMain::SelBgWindow_KigaeMain(Ref<GameObject> root)
    : topGO(std::move(root)), self(std::make_shared<SelBgWindow_KigaeMain*>(this))
{
    if (!topGO) {
        Log::Error("SelBgWindow_KigaeMain: no window object");
        return;
    }
    const Ref<GameObject> window = topGO->Find("Window");
    if (!window) {
        Log::Error("SelBgWindow_KigaeMain: no Window");
        return;
    }
    textTitle = window->Find<TextController>("Text_Title");
    textGuide = window->Find<TextController>("Text_Guide");
    textBlank = window->Find<TextController>("List/Text_Blank");
    scrollReck = window->Find<ScrollRect>("List/Scroll View");
    if (scrollReck && scrollReck->Content() && scrollReck->Content()->GetGameObject()->ChildCount() > 0)
        objItemBase = scrollReck->Content()->GetGameObject()->Child(0);
    SetShown(objItemBase, false);

    const std::weak_ptr<SelBgWindow_KigaeMain*> token = self;
    btnDecide = window->Find<ButtonController>("ButtonView/Button_Yes");
    if (btnDecide) {
        btnDecide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        btnDecide->SetPushCallback([token](auto&&...) {
            if (const auto owner = token.lock())
                (*owner)->Decide();
        });
    }
    btnClose = window->Find<ButtonController>("ButtonView/Button_No");
    if (btnClose) {
        btnClose->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
        btnClose->SetPushCallback([token](auto&&...) {
            if (const auto owner = token.lock())
                (*owner)->Cancel();
        });
    }
}

void SelBgWindow_KigaeMain::SetData(const std::vector<KigaeBgData>& backgrounds)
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
    const std::weak_ptr<SelBgWindow_KigaeMain*> token = self;
    for (const KigaeBgData& background : bgList) {
        const Ref<GameObject> clone =
            scrollReck && objItemBase ? ExtScrollRect::VQX_AddCloneContent(scrollReck, objItemBase) : Ref<GameObject>{};
        if (!clone)
            continue;
        clone->SetName(fmt::format("{}_{}", objItemBase->Name(), background.id));
        Item& item = itemList.emplace_back(clone);
        item.SetData(background);
        SetShown(item.objInfo, false);
        if (item.btn) {
            item.btn->SetPushCallback([token](const std::string&, const std::string& label) {
                if (const auto owner = token.lock())
                    (*owner)->Select(label);
            });
        }
    }
}

void SelBgWindow_KigaeMain::Open(const std::string& currentId)
{
    for (Item& item : itemList) {
        const bool isCurrent = item.data.id == currentId;
        SetShown(item.objInfo, isCurrent);
        SetShown(item.objDark, isCurrent);
        item.SetSelect(false);
    }
    if (btnDecide)
        btnDecide->SetEnable(false);
    SetShown(topGO, true);
}

void SelBgWindow_KigaeMain::Close()
{
    SetShown(topGO, false);
}

// Confirming the background that shows is impossible.
void SelBgWindow_KigaeMain::Select(const std::string& label)
{
    bool canDecide = false;
    for (Item& item : itemList) {
        item.SetSelect(item.data.id == label);
        if (item.isSelect)
            canDecide = !item.IsCurrent();
    }
    if (btnDecide)
        btnDecide->SetEnable(canDecide);
}

void SelBgWindow_KigaeMain::Decide()
{
    const auto chosen = std::ranges::find_if(itemList, &Item::isSelect);
    Report(chosen == itemList.end() ? std::nullopt : std::optional<KigaeBgData>(chosen->data));
}

void SelBgWindow_KigaeMain::Cancel()
{
    Report(std::nullopt);
}

// The callback may reopen the window: it closes first.
void SelBgWindow_KigaeMain::Report(std::optional<KigaeBgData> choice)
{
    Close();
    if (selCallBack)
        selCallBack(std::move(choice));
}

} // namespace VQX::Menu
