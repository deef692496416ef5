/*
 * Carries the flow that the forging and refining screens share, while the derived screens supply
 * the fetches, the rows, the effect and the result window. StartUp fetches swords, then recipes,
 * and only then builds and sorts the list. A successful call leaves its sword in itemDataCreate,
 * which ShowCreatedSword adds to the collection and displays. Closing that window leads through
 * WaitLocked to _CloseDetailsWindow, which fetches again and sorts the list anew.
 */
#include "game/menus/swords/MenuOkatanaRecipeList.h"

#include "engine/base/Json.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/swords/UIWeaponRefineItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";

} // namespace

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    emptyObject = main->Find("Asset_empty");
    page.Attach(main->Find("Asset_titleShort/Scroll View"));
    textValueNum = main->Find<TextController>("Asset_titleShort/Text_Item");
    SetSortButton(main->Find("Asset_titleShort"));
    BindEffect();
    // One object serves all results: TakeCreatedSword fills it again for each new sword.
    itemDataCreate = std::make_shared<UserWeaponData>();
}

template <class Record, class Row>
Task MenuOkatanaRecipeList<Record, Row>::StartUp(SceneArgs arguments)
{
    bool isStarted = false;
    // Covers each early return below and any exception: until isStarted is set, leaving the
    // coroutine sends the player to the title.
    const ScopeExit returnTitleUnlessStarted([this, &isStarted] {
        if (!isStarted)
            RequestReturnTitle();
    });
    SetUpTexts();
    co_await MenuListAll2::StartUp(std::move(arguments));
    bool isFetched = false;
    co_await _UpdateUserData(&isFetched);
    if (!isFetched)
        co_return;
    co_await FetchRecipes(&isFetched);
    if (!isFetched)
        co_return;
    isStarted = true;

    BuildRows();
    // One frame passes between building the rows and showing records in them.
    co_await NextFrame();
    _UpdateSort();
    // Registered before the opening, and paired with the UnRegisterBank in CleanUp.
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SeBank()), SeBank(), false, false);
    co_await OpenAnimation();
    AfterOpening();
}

template <class Record, class Row>
Task MenuOkatanaRecipeList<Record, Row>::_UpdateUserData(bool* isDone)
{
    const auto request = GameManager::UpdateWeaponSack();
    co_await request;
    *isDone = !request->IsError();
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::ShowRecords(typename Page::Records shown, int displayNum,
                                                     const ListRules& rules, std::string_view narrowedTextId)
{
    textValueNum->SetText(std::to_string(displayNum));
    ShowSortBtn(rules);
    // Worked out before the records are moved away. An empty list with bits of 0 shows the empty
    // object, an empty list with bits of 4 shows the narrowed text, and a list with rows shows
    // neither.
    const bool isNarrowedToNothing = shown.empty() && rules.Bits() != 0;
    emptyObject->SetActive(shown.empty() && !isNarrowedToNothing);
    page.Show(std::move(shown), isNarrowedToNothing ? narrowedTextId : "");
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::PlaySe(const std::string& cueName) const
{
    SwordScreens::PlayEffectCue(SeBank(), cueName);
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::EndEffect()
{
    effect.End();
    OpenResult();
}

template <class Record, class Row>
Task MenuOkatanaRecipeList<Record, Row>::WaitLocked(TaskHandle window, AfterWindow followUp)
{
    // Held until the coroutine ends. For the result window this includes the fetch in
    // _CloseDetailsWindow, so nothing can be pressed while the list is out of date.
    const SwordScreens::TouchesOff touchesOff(this);
    co_await Wait(window);
    // The result window is dealt with here, so AfterWindowClosed only ever receives the other two
    // follow-ups from this method.
    if (followUp == AfterWindow::CloseResult)
        co_await _CloseDetailsWindow();
    else
        AfterWindowClosed(followUp);
}

template <class Record, class Row>
bool MenuOkatanaRecipeList<Record, Row>::TakeCreatedSword(const Outcome<ContactResult>& result)
{
    // A call that left no result at all is treated like one that failed.
    if (!result || result->IsError()) {
        RequestReturnTitle();
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        return false;
    }
    ResponseCreateWeaponData reply;
    Json::Read(result->resultStr, reply);
    itemDataCreate->SetData_Shallow(*reply.created_weapon, true);
    HeldGoods::KeepSword(*reply.created_weapon);
    return true;
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::ShowCreatedSword(std::string windowTitle,
                                                          SysDetailsWeaponWindow2::WeaponDetailType detailType)
{
    // The collection gets a copy because itemDataCreate is overwritten by the next result, which
    // would otherwise change the sword already added.
    GameManager::GetUserData().WeaponSack().AddData(itemDataCreate->Clone());
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    GameManager::CreateDetailsWeaponWindow({
        .data = itemDataCreate,
        .endCallback = Bind(this,
                            [](MenuOkatanaRecipeList& screen, TaskHandle window) {
                                // The wait runs as a task of the screen, since this callback
                                // cannot wait itself.
                                screen.Start(screen.WaitLocked(std::move(window), AfterWindow::CloseResult));
                            }),
        .windowTitle = std::move(windowTitle),
        .detailType = detailType,
        .bgDisable = true,
    });
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::OpenRecipeResultSword(std::string masterWeaponId)
{
    // Passes only a master id and no sword data, as there is no owned sword to show.
    GameManager::CreateDetailsWeaponWindow({
        .endCallback = Bind(this,
                            [](MenuOkatanaRecipeList& screen, TaskHandle window) {
                                screen.Start(screen.WaitLocked(std::move(window), AfterWindow::Refresh));
                            }),
        .masterWeaponIdToSimple = std::move(masterWeaponId),
    });
}

// The default treats every follow-up alike and just sorts again; a screen that has to tell them
// apart overrides it.
template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::AfterWindowClosed(AfterWindow)
{
    _UpdateSort();
}

template <class Record, class Row>
Task MenuOkatanaRecipeList<Record, Row>::_CloseDetailsWindow()
{
    bool isFetched = false;
    co_await RefetchAfterResult(&isFetched);
    // On failure the shade and the step are left as they are, because the screen is on its way to
    // the title.
    if (!isFetched) {
        RequestReturnTitle();
        co_return;
    }
    // The derived screen adjusts to the new data before the sort reads it, and the shade goes only
    // once the list is up to date.
    AfterResultFetched();
    _UpdateSort();
    effect.HideShade();
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

template <class Record, class Row>
void MenuOkatanaRecipeList<Record, Row>::RequestReturnTitle()
{
    ctrl->RequestReturnTitle();
}

template <class Record, class Row>
Task MenuOkatanaRecipeList<Record, Row>::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    page.Clear();
    SoundManager::UnRegisterBank(SeBank());
    ctrl->SetCallbackPushLeftButtonDefault();
}

// The member definitions live in this source file, so only the pairs named here can be linked. A
// screen with another record or row type needs its own line.
template class MenuOkatanaRecipeList<UserWeaponRecipeData, UIWeaponListItem2>;
template class MenuOkatanaRecipeList<UserWeaponRefineData, UIWeaponRefineItem>;

} // namespace VQX::Menu
