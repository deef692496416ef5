/*
 * Shows the presents of a draw as closed panels and opens them in sequence. Open rebuilds the list
 * by cloning a hidden template for each present, then starts the OpenItems coroutine, which walks
 * itemUIList and hands each entry to OpenItem. The skip button only raises a flag that the
 * coroutine reads between prizes, and the close button is hidden until the walk ends. StartUp and
 * CleanUp bracket this by loading and releasing the sound bank that OpenItem plays from.
 */
#include "game/menus/gacha/UIGachaBoxWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(UIGachaBoxWindow, "VQX.Menu.UIGachaBoxWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view WindowPath = "anchor_main/anim_main/Img_back_Window";
constexpr std::string_view ContentPath = "Dialog_Widget/Dialog_Present_Bulk/Viewport/Content";
constexpr std::string_view FacePath = "Resize/anim_box_gacha_Open/Icons";
constexpr float PrizeScale = 1.2f;
constexpr const char* OpenCue = "SE_OUI_GACHA_0009";
constexpr const char* SpecialCue = "SE_OUI_GACHA_0011";

// Content and count must both match: if the reset list holds 5 of a content, a present of 1 of
// that content is not featured. An empty list features nothing.
bool IsFeatured(const UserPresentData& present, const RecordList<UserRewardData>& resetList)
{
    return std::ranges::any_of(resetList, [&present](const std::shared_ptr<UserRewardData>& reward) {
        return reward->ActualPresentContent() == present.PresentContent() &&
               reward->ActualPresentNum() == present.PresentNum();
    });
}

} // namespace

void UIGachaBoxWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    FindParts();
}

void UIGachaBoxWindow::FindParts()
{
    const Ref<GameObject> window = Find(WindowPath);
    Asset_Base = window->Find("Asset_Base");
    content = window->Find(ContentPath);
    itemGOList = content->Find("ItemList");
    // ItemList is only the template that AddItem clones, so it stays hidden and its copies are
    // switched on one by one.
    itemGOList->SetActive(false);
    itemFace = itemGOList->Find(FacePath);
    itemFace->SetActive(false);
    close_Button = window->Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::Cancel);
    close_Button->SetPushCallback(
        Bind(this, [](UIGachaBoxWindow& self, const std::string&, const std::string&) { self._close(); }));
    skip_Button = window->Find<ButtonController>("Button_Skip");
    skip_Button->SetPushCmnSEType(ESECommonUI::None);
    // Nothing opens from inside the callback; OpenItems sees the flag when it reaches its next
    // prize.
    skip_Button->SetPushCallback(
        Bind(this, [](UIGachaBoxWindow& self, const std::string&, const std::string&) { self._skopbtn_flag = true; }));
}

Task UIGachaBoxWindow::StartUp(SceneArgs arguments)
{
    co_await SysCmnDialogWindow::StartUp(std::move(arguments));
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BankName), SE_BankName, false,
                                                   false);
    // Set only after the registration has been awaited, so IsStartedUp stays false while the bank
    // is still loading.
    isBankRegistered = true;
}

Task UIGachaBoxWindow::CleanUp(SceneArgs arguments)
{
    co_await SysCmnDialogWindow::CleanUp(std::move(arguments));
    // The exchange clears the flag as it tests it, so a second CleanUp, or one without a finished
    // StartUp, releases nothing. The bank is unregistered before the bundle that holds it is
    // unloaded.
    if (std::exchange(isBankRegistered, false)) {
        SoundManager::UnRegisterBank(SE_BankName);
        AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(SE_BankName));
    }
}

void UIGachaBoxWindow::Open(const RecordList<UserPresentData>& presents, const RecordList<UserRewardData>& resetList)
{
    SysCmnDialogWindow::Open();
    ClearItems();
    GachaData = presents;
    for (const std::shared_ptr<UserPresentData>& present : presents)
        AddItem(*present, resetList);
    // A run left from an earlier Open indexes the same itemUIList. Left alive, it would open the
    // new prizes alongside the new run and count them twice in openedNum.
    opening.Stop();
    opening = Start(OpenItems());
}

void UIGachaBoxWindow::ClearItems()
{
    // Destroys the clones only; the template and its parent stay for the next AddItem. openedNum
    // restarts with the list because IsAllOpen compares the two.
    for (const ItemUIData& item : itemUIList) {
        if (item.top_GO)
            item.top_GO->Destroy();
    }
    itemUIList.clear();
    openedNum = 0;
}

// Clones the template under content and fills in icon, count and featured mark while the panel is
// still closed. Entries are appended in the order of the presents, which is also the order in
// which they open.
void UIGachaBoxWindow::AddItem(const UserPresentData& present, const RecordList<UserRewardData>& resetList)
{
    const Ref<GameObject> copy = itemGOList->Clone(content);
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale(Vector3{PrizeScale});
    const Ref<GameObject> resize = copy->Find("Resize");
    ItemUIData item{.top_GO = copy,
                    .top_ResizeGO = resize,
                    .Icon_GO = resize->Find("anim_box_gacha_Open/Icons"),
                    .Panel_GO = resize->Find("anim_box_gacha_Open/Panel"),
                    .TopAnimator = resize->Find<Animator>("anim_box_gacha_Open"),
                    .num_text =
                        resize->Find<TextController>("anim_box_gacha_Open/Icons/ItemNum_base/Text_Batsu/Text_Num"),
                    .iconLoader = resize->Find<UIIconLoader>("anim_box_gacha_Open/Icons/Image_ItemIcon"),
                    .special_item = resize->Find("anim_box_gacha_Open/Icons/Image_SpecialIcon"),
                    .IsSpecial = IsFeatured(present, resetList)};
    item.iconLoader->CreateIcon_ByPresentData(present.PresentContent(), present.PresentType());
    // For a count of 1 the number badge is hidden and its text is left untouched.
    const bool showsCount = present.PresentNum() > 1;
    resize->Find("anim_box_gacha_Open/Icons/ItemNum_base")->SetActive(showsCount);
    if (showsCount)
        item.num_text->SetText(std::to_string(present.PresentNum()));
    item.special_item->SetActive(item.IsSpecial);
    itemUIList.push_back(std::move(item));
}

// Without a skip, the first prize opens after 1.0 + 0.2 seconds and each later one 0.2 seconds
// after the one before, so five prizes take about 2 seconds. With no prizes, the first delay still
// runs before the close button appears.
Task UIGachaBoxWindow::OpenItems()
{
    skip_Button->SetActive(true);
    close_Button->SetActive(false);
    co_await WaitSeconds(FirstOpenDelaySeconds);
    for (std::size_t index = 0; index < itemUIList.size(); ++index) {
        // Checked afresh for each prize: a skip pressed during a wait lets that wait finish, then
        // the rest open with no pause between them.
        if (!_skopbtn_flag)
            co_await WaitSeconds(OpenIntervalSeconds);
        OpenItem(itemUIList[index]);
    }
    skip_Button->SetActive(false);
    close_Button->SetActive(true);
}

void UIGachaBoxWindow::OpenItem(ItemUIData& item)
{
    item.TopAnimator->SetTrigger("Open1");
    item.Icon_GO->SetActive(true);
    item.Panel_GO->SetActive(false);
    // A featured prize gets this trigger in addition to Open1, not in place of it.
    if (item.IsSpecial)
        item.TopAnimator->SetTrigger("Special");
    SoundManager::PlaySound(SE_BankName, item.IsSpecial ? SpecialCue : OpenCue, SoundManager::CH_BGM);
    ++openedNum;
}

void UIGachaBoxWindow::_close()
{
    // Cleared on closing so that the next Open plays at normal pace again.
    _skopbtn_flag = false;
    Close();
}

} // namespace VQX::Menu
