/*
 * Builds one picture button for each exchange group when the scene starts, and turns a press into
 * a request to the scene controller for that group's list. StartUp clones the rows hidden and
 * starts loading their pictures, OnUpdate reveals a row once its loader is idle, and CleanUp
 * unloads the pictures and destroys the rows. The group's master ID travels as the button's label,
 * so the press handler needs no index into the rows. OnCreate has to run first, because it finds
 * the scroll view, the blank text and the template row that StartUp uses.
 */
#include "game/menus/exchange/MenuExchangeTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuExchangeTop, "VQX.Menu.MenuExchangeTop");

namespace {

constexpr const char* ScrollPath = "anchor_main/anim_main/Scroll View";
// Each name serves both as the trigger to set and as the state to wait for, so in the animator the
// two have to match.
constexpr const char* ListStates[] = {"qst_list_in", "qst_list_out"};
constexpr int In = 0;
constexpr int Out = 1;

} // namespace

const std::array<int, 2> MenuExchangeTop::MAIN_ANIM_LIST = {Animator::StringToHash(ListStates[In]),
                                                            Animator::StringToHash(ListStates[Out])};

MenuExchangeTop::ButtonItem::ButtonItem(Ref<GameObject> row)
    : top_GO(row), button(row->GetComponent<ButtonController>()),
      image_loader(row->Find<ImageController>("gfx/image00"))
{
    if (const Ref<GameObject> time = row->Find("gfx/Asset_Time"))
        time->SetActive(false);
}

void MenuExchangeTop::ButtonItem::LoadImage(std::string url)
{
    // The scene's OnUpdate polls this flag, not the row itself, so the row can stay inactive while
    // its picture loads.
    isLoading = true;
    top_GO->SetActive(false);
    image_loader->LoadImage(std::move(url));
}

void MenuExchangeTop::ButtonItem::Dispose()
{
    if (image_loader)
        image_loader->UnLoadImage();
}

void MenuExchangeTop::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);
    scrollRect = Find<ScrollRect>(ScrollPath);
    blankText = Find<TextController>(std::string(ScrollPath) + "/Text_Blank");
    blankText->SetActive(false);
    // The text lies inside the scroll view, where as a raycast target it could take touches meant
    // for the list.
    if (const Ref<Graphic> graphic = blankText->GetComponent<Graphic>())
        graphic->SetRaycastTarget(false);
    // Stays inactive as the template that AddGroupButton clones.
    buttonBase_GO = scrollRect->Content()->GetGameObject()->Find("Button_Change");
    buttonBase_GO->SetActive(false);
}

Task MenuExchangeTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    const UserItemExchangeSack& sack = GameManager::GetUserData().ExchangeSack();
    if (sack.GroupNum() > 0) {
        blankText->SetActive(false);
        for (int index = 0; index < sack.GroupNum(); ++index)
            AddGroupButton(index);
        // Comes after the loop, so that the rows exist when the buttons are registered.
        ExtScrollRect::VQX_RegistButtonControll(scrollRect);
    } else {
        blankText->SetActive(true);
        blankText->SetText(MenuText("BLANK_EXCHANGE"));
    }

    const Ref<MenuExchangeSceneCtrl> host = MenuExchangeSceneCtrl::Instance();
    // The flag lives on the scene controller, so returning to this page under the same controller
    // does not start the voice again.
    if (host && !host->playVoice) {
        host->playVoice = true;
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Exchange);
    }
}

void MenuExchangeTop::AddGroupButton(int index)
{
    const auto group = GameManager::GetUserData().ExchangeSack().GetGroupData_ByIndex(index);
    // The reference holds only until the next emplace_back, which may move the items, so it is
    // used for this row alone and not kept.
    ButtonItem& item = buttonItemList.emplace_back(ExtScrollRect::VQX_AddCloneContent(scrollRect, buttonBase_GO));
    // Named by its group, so that each can be told apart.
    item.top_GO->SetName(group->ItemExchangeGroupMasterID());
    item.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    item.button->SetLabel(group->ItemExchangeGroupMasterID());
    item.button->SetPushCallback(Bind(this, &MenuExchangeTop::_pushButton));
    item.LoadImage(GameManager::GetMasterStr_Url(group->ItemExchangeGroupButtonImageUrlMasterID()));
}

// Rows appear one by one as their pictures arrive, or fail to.
void MenuExchangeTop::OnUpdate()
{
    MenuScene::OnUpdate();
    for (ButtonItem& item : buttonItemList) {
        if (item.isLoading && !item.image_loader->IsLoading()) {
            item.isLoading = false;
            item.top_GO->SetActive(true);
        }
    }
}

Task MenuExchangeTop::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    co_await ctrl->UnLoadMenuVoice();
    for (ButtonItem& item : buttonItemList) {
        // The picture is unloaded while the row that holds its loader still exists.
        item.Dispose();
        item.top_GO->DestroyNow();
    }
    buttonItemList.clear();
}

Task MenuExchangeTop::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    if (!top_Animator)
        co_return;
    top_Animator->SetTrigger(ListStates[In]);
    co_await WaitForAnimatorPlay(top_Animator, ListStates[In]);
}

Task MenuExchangeTop::CloseAnimation()
{
    if (!top_Animator)
        co_return;
    top_Animator->SetTrigger(ListStates[Out]);
    // The title's exit is not awaited: it overlaps the list's exit, and only the list's end is
    // waited for.
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, ListStates[Out]);
}

void MenuExchangeTop::_pushButton(const std::string&, const std::string& label)
{
    Log::Info("pushButton MasterID = {0}", label);
    MenuExchangeSceneCtrl::Instance()->RequestChangeHierarchy_List(label);
}

} // namespace VQX::Menu
