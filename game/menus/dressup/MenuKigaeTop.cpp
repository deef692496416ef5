/*
 * Drives the character choice of the dress-up viewer. OnCreate builds three panels that each carry
 * their own copy of the showable pages, with every character locked. StartUp then chooses the
 * first page, updates the player's sacks, unlocks the characters found in the equip sack and loads
 * the affinity window. From then on showIndex and groupNum count showable pages only, and the
 * panels at siblings 0, 1 and 2 show the page before, the current page and the page after. A push
 * carries the character's id as its label, and that id leads either to another menu or to the
 * affinity window.
 */
#include "game/menus/dressup/MenuKigaeTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "game/core/Obscured.h"
#include "game/core/define/Display.h"
#include "game/core/define/MenuType.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Character.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"
#include "game/menus/dressup/KigaeFriendlyRateWindow.h"
#include "game/menus/dressup/MenuKigaeTopCtrl.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTable.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeTop, "VQX.Menu.MenuKigaeTop");

namespace {

using MenuDefine::EMenuType;
using EMoveDir = PageScrollRect::EMoveDir;

constexpr const char* ScrollViewPath = "anchor_main/anim_main/Scroll View";
constexpr const char* HeadlinePath = "anchor_main/anim_main/Scroll View/Heagline/Text_Headline";
constexpr const char* ArrowPath = "anchor_main/anim_main/Asset_arrow/anim_arrow";
constexpr const char* PosePath = "anchor_main/anim_main/BtnPose";
constexpr const char* WindowScene = "KigaeFriendlyRateWindow";
constexpr const char* WindowBundle = "menu/kigae/scene-ui-kigae-friendly-window";
constexpr const char* InfoUrlId = "FRIENDLY_RATE_INFO";
constexpr const char* LockedName = "？？？？？";
// The state with no name, which the button's animator holds while the character is locked.
constexpr const char* LockedState = "";
constexpr Color FriendlyGrey{0.5f, 0.5f, 0.5f, 1};

std::shared_ptr<MASTER_DATA_CHARACTER> MasterOf(const std::string& id)
{
    return GameManager::GetMasterSack().GetCharacter(id);
}

// An id without a master row counts as not showable, so the fixed table may name characters that
// the master data does not hold.
bool IsShowable(const std::string& id)
{
    const auto row = MasterOf(id);
    return row && row->IsShow();
}

} // namespace

// Character item

MenuKigaeTop::CharaItem::CharaItem(const Ref<GameObject>& page, const std::string& id) : charId(id)
{
    // Both objects are looked up under the page by names that end in the id, such as
    // Character_OVRA_0006 and NameBase_OVRA_0006. If one is not found, its references stay empty,
    // and the other methods test them before use.
    charGO = page->Find("Character_" + id);
    if (charGO) {
        charGO->SetActive(true);
        const Ref<GameObject> button = charGO->Find("Button_Kigae_OVRA");
        if (button) {
            btnCtrl = button->GetComponent<ButtonController>();
            // The push callback receives this label, which is how OnChara learns whose button was
            // pushed.
            btnCtrl->SetLabel(id);
            topAnimator = button->GetComponent<Animator>();
            // The animator stays off until ShowLocked needs it.
            if (topAnimator)
                topAnimator->SetEnabled(false);
        }
    }
    nameGO = page->Find("NameBase_" + id);
    if (nameGO) {
        nameGO->SetActive(true);
        textName = nameGO->Find<TextController>("Text_Name");
        textRuby = nameGO->Find<TextController>("Text_Ruby");
        btnFriendly = nameGO->Find<ButtonController>("BtnFriendly");
        if (btnFriendly) {
            btnFriendly->SetLabel(id);
            // Inactive children are included, so a picture that is hidden now still follows the
            // change between grey and white.
            imgFriendly = btnFriendly->GetGameObject()->GetComponentsInChildren<Image>(Inactive::Include);
        }
    }
    // A missing half is only logged. The item stays in the list and works with whatever was found.
    if (!charGO || !nameGO)
        Log::Info("*** NoData char:{} name:{}", charGO ? charGO->Name() : "", nameGO ? nameGO->Name() : "");
}

void MenuKigaeTop::CharaItem::SetEnable(bool flg)
{
    // An item whose character object is missing or inactive is left as it is, name plate included.
    if (!charGO || !charGO->IsActiveSelf())
        return;
    const auto row = MasterOf(charId);
    // Without a master row there is no name to show, so the item is locked even when flg is true.
    if (!flg || !row) {
        ShowLocked();
        return;
    }
    if (btnCtrl)
        btnCtrl->SetEnable(true);
    if (btnFriendly)
        btnFriendly->SetEnable(true);
    // Takes back the grey that ShowLocked puts on these pictures.
    for (const Ref<Image>& image : imgFriendly)
        image->SetColor(Color::White());
    if (textName)
        textName->SetText(row->CharacterName());
    if (textRuby)
        textRuby->SetText(row->CharacterNameRuby());
}

void MenuKigaeTop::CharaItem::ShowLocked()
{
    if (topAnimator) {
        // The constructor switched the animator off, so it is turned on before it is told to play.
        topAnimator->SetEnabled(true);
        topAnimator->Play(LockedState, 0, 0);
    }
    if (btnCtrl)
        btnCtrl->SetEnable(false);
    if (btnFriendly)
        btnFriendly->SetEnable(false);
    for (const Ref<Image>& image : imgFriendly)
        image->SetColor(FriendlyGrey);
    if (textName)
        textName->SetText(LockedName);
    if (textRuby)
        textRuby->SetText(LockedName);
}

void MenuKigaeTop::CharaItem::SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly)
{
    if (btnCtrl)
        btnCtrl->SetPushCallback(callBack);
    if (btnFriendly)
        btnFriendly->SetPushCallback(callBackFriendly);
}

// Page item

MenuKigaeTop::PageItem::PageItem(Ref<GameObject> page, const std::vector<std::string>& ids) : topGO(std::move(page))
{
    for (const std::string& id : ids)
        charDataList.emplace_back(topGO, id);
    // Gives each item its real name and look at first. BuildPanels locks them all afterwards, and
    // EnableDressable opens the ones the player can dress.
    for (CharaItem& item : charDataList)
        item.SetEnable(true);
}

void MenuKigaeTop::PageItem::SetActive(bool flg)
{
    topGO->SetActive(flg);
}

void MenuKigaeTop::PageItem::SetEnableAll(bool flg)
{
    for (CharaItem& item : charDataList)
        item.SetEnable(flg);
}

void MenuKigaeTop::PageItem::SetCharamasterIdEnable(const std::string& charaMasterId, bool flg)
{
    // An id that is not on this page is ignored, so a caller can offer the same id to every page.
    const auto item = std::ranges::find(charDataList, charaMasterId, &CharaItem::CharId);
    if (item != charDataList.end())
        item->SetEnable(flg);
}

void MenuKigaeTop::PageItem::SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly)
{
    for (CharaItem& item : charDataList)
        item.SetBtnCallBack(callBack, callBackFriendly);
}

// Group item

MenuKigaeTop::GroupItem::GroupItem(Ref<GameObject> panel, const IdTable& table) : topGO(std::move(panel))
{
    // Page objects are numbered from 1 and table rows from 0, so row 0 is Page1. Rows without a
    // showable character are hidden and left out, which closes the gaps: if only rows 0 and 2 can
    // be shown, row 2 sits at index 1 of pageData.
    for (std::size_t page = 0; page < table.size(); ++page) {
        const Ref<GameObject> pageObject = topGO->Find(fmt::format("Page{}", page + 1));
        if (!pageObject)
            continue;
        if (IsShowablePage(table[page]))
            pageData.emplace_back(pageObject, table[page]);
        else
            pageObject->SetActive(false);
    }
}

// `page` counts the showable pages only, which are the ones that the panel holds.
void MenuKigaeTop::GroupItem::ShowPage(int page)
{
    // An index outside 0 to PageNum() - 1 hides all the pages of this panel.
    for (int index = 0; index < PageNum(); ++index)
        pageData[index].SetActive(index == page);
}

void MenuKigaeTop::GroupItem::SetEnableAll(bool flg)
{
    for (PageItem& page : pageData)
        page.SetEnableAll(flg);
}

void MenuKigaeTop::GroupItem::SetCharamasterIdEnable(const std::string& charaMasterId, bool flg)
{
    for (PageItem& page : pageData)
        page.SetCharamasterIdEnable(charaMasterId, flg);
}

void MenuKigaeTop::GroupItem::SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly)
{
    for (PageItem& page : pageData)
        page.SetBtnCallBack(callBack, callBackFriendly);
}

int MenuKigaeTop::GroupItem::GetSiblingIndex() const
{
    return topGO->SiblingIndex();
}

// The table

const MenuKigaeTop::IdTable& MenuKigaeTop::CharaIDTable()
{
    // The order of the rows is the order of the pages and does not follow the ids: OVRA_0006 opens
    // the first row, OVRA_0000 the second. Each id stands in one row only, so FirstPageOf has a
    // single answer. Row n belongs to the object Page(n+1) in each panel, so a change of rows
    // needs matching objects there.
    static const IdTable table = {
        {"OVRA_0006", "OVRA_0007", "OVRA_0008", "OVRA_0009", "OVRA_0010", "OVRA_0016"},
        {"OVRA_0000", "OVRA_0001", "OVRA_0002", "OVRA_0003", "OVRA_0004", "OVRA_0005"},
        {"OVRA_0011", "OVRA_0012", "OVRA_0013", "OVRA_0014", "OVRA_0015"},
        {"OVRA_0017", "OVRA_0018", "OVRA_0019", "OVRA_0020", "OVRA_0021"},
        {"OVRA_0022", "OVRA_0023"},
    };
    return table;
}

bool MenuKigaeTop::IsShowablePage(const std::vector<std::string>& ids)
{
    // One showable character is enough to keep the whole page. An empty row gives false.
    return std::ranges::any_of(ids, IsShowable);
}

// Wake

void MenuKigaeTop::OnCreate()
{
    MenuScene::OnCreate();
    BuildPanels();
    textInfo = Find<TextController>(HeadlinePath);
    BindButtons();
}

void MenuKigaeTop::BuildPanels()
{
    userData_ScrollRect = Find<PageScrollRect>(ScrollViewPath);
    const Ref<GameObject> content = userData_ScrollRect->Content()->GetGameObject();
    const ButtonCallback onChara = Bind(this, &MenuKigaeTop::OnChara);
    const ButtonCallback onFriendly = Bind(this, &MenuKigaeTop::OnFriendly);
    for (int index = 0; index < DATA_VIEW_NUM; ++index) {
        const Ref<GameObject> panel = content->Find(fmt::format("Data{:02}", index));
        // The reference is good only until the next emplace_back, which may move the elements of
        // the vector, so it must not be kept beyond this turn of the loop.
        GroupItem& group = groupList.emplace_back(panel, CharaIDTable());
        group.SetBtnCallBack(onChara, onFriendly);
        // Everything starts locked, because the equip sack that decides who is unlocked is read
        // only in StartUp.
        group.SetEnableAll(false);
        ExtScrollRect::VQX_AddContent(userData_ScrollRect, panel);
    }
    userData_ScrollRect->SetLoopPage(true);
    userData_ScrollRect->SetPageChangeCmnSE(SoundDefine::ESECommonUI::Swipe);
    userData_ScrollRect->SetOnMovePage(Bind(this, &MenuKigaeTop::OnMovePage));
}

void MenuKigaeTop::BindButtons()
{
    const Ref<GameObject> arrows = Find(ArrowPath);
    const auto right = arrows->Find<ButtonController>("Right");
    // The generic lambda drops the text and label that a push passes, since OnArrow needs only the
    // direction.
    right->SetPushCallback([self = Bind(this, &MenuKigaeTop::OnArrow)](auto&&...) { self(true); });
    right->SetPushCmnSEType(SoundDefine::ESECommonUI::Swipe);
    const auto left = arrows->Find<ButtonController>("Left");
    left->SetPushCallback([self = Bind(this, &MenuKigaeTop::OnArrow)](auto&&...) { self(false); });
    left->SetPushCmnSEType(SoundDefine::ESECommonUI::Swipe);
    const auto pose = Find<ButtonController>(PosePath);
    pose->SetPushCallback([self = Bind(this, &MenuKigaeTop::OnPose)](auto&&...) { self(); });
    pose->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
}

// Start-up

Task MenuKigaeTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    textInfo->SetText(MenuText("VIEW_MEMBER_INFO"));
    // This is a row of the table for now. FillPanels turns it into an index among the showable
    // pages and needs groupNum for that, so the three steps must keep this order.
    showIndex = FirstPageOf(arguments);
    groupNum = CountShowablePages();
    FillPanels();

    // These updates come before EquipSack is read below, as its records decide which characters
    // are unlocked.
    GameManager::UpdateCharacterEquipSack();
    GameManager::UpdateCostumeSack();
    GameManager::UpdateAccessorySack();
    co_await UpdateFriendlyRate();

    const std::vector<std::string> dressable = GetHasCostumeCharacterMasterIDs(GameManager::GetUserData().EquipSack());
    EnableDressable(dressable);
    co_await LoadFriendlyRateWindow(dressable);
    // An empty reference means that the load failed and that the return to the title has already
    // been requested, so neither the tutorial, the voice nor the opening animation is started.
    if (!friendlyRateWindow)
        co_return;

    StartTutorialOrVoice();
    co_await MenuTitleAnimation::inAnim(top_GO);
}

// The first table page that holds the character given, else the first page.
int MenuKigaeTop::FirstPageOf(const SceneArgs& arguments)
{
    // With OVRA_0012 as first argument the result is 2, her row in the table. Rows that are hidden
    // count here too, unlike in showIndex after FillPanels.
    const std::string* id = ArgAt<std::string>(arguments, 0);
    if (!id)
        return 0;
    const IdTable& table = CharaIDTable();
    for (std::size_t page = 0; page < table.size(); ++page) {
        if (std::ranges::find(table[page], *id) != table[page].end())
            return static_cast<int>(page);
    }
    return 0;
}

int MenuKigaeTop::CountShowablePages()
{
    return static_cast<int>(std::ranges::count_if(CharaIDTable(), IsShowablePage));
}

void MenuKigaeTop::FillPanels()
{
    // With no showable page the remainders below would divide by zero.
    if (groupNum <= 0) {
        for (int sibling = 0; sibling < DATA_VIEW_NUM; ++sibling)
            ShowPageAt(sibling, showIndex);
        return;
    }
    // The panels hold only the showable pages: the table's index becomes that of the pages before it that show.
    const IdTable& table = CharaIDTable();
    // Say rows 0, 2 and 3 can be shown. A start at row 3 has two such rows before it, so showIndex
    // becomes 2. A start at the hidden row 1 gives 1, which is row 2, the next one that shows. A
    // start at the hidden row 4 counts 3, and the clamp brings it back to 2, the last page.
    const int shown = static_cast<int>(
        std::count_if(table.begin(), table.begin() + std::min<std::size_t>(showIndex, table.size()), IsShowablePage));
    showIndex = std::clamp(shown, 0, groupNum - 1);
    // Adding groupNum keeps the left side of the remainder from going negative: with showIndex 0
    // of 5 pages, the panels show pages 4, 0 and 1. With a single page, all three show page 0.
    ShowPageAt(0, (showIndex + groupNum - 1) % groupNum);
    ShowPageAt(1, showIndex);
    ShowPageAt(2, (showIndex + 1) % groupNum);
}

void MenuKigaeTop::ShowPageAt(int siblingIndex, int page)
{
    // Panels are found by their present place in the scene and not by their position in groupList,
    // since the two need not agree once the view has moved.
    const auto group = std::ranges::find(groupList, siblingIndex, &GroupItem::GetSiblingIndex);
    if (group != groupList.end())
        group->ShowPage(page);
}

void MenuKigaeTop::OnMovePage(EMoveDir direction)
{
    // Guards the remainders below against a division by zero.
    if (groupNum <= 0)
        return;
    // One panel is refilled per move, the one at the end the view moves towards; the other two
    // already carry the right pages. This counts on the view having reordered its panels before
    // the callback. From showIndex 0 of 5, Next makes it 1 and puts page 2 on the panel at sibling
    // 2.
    if (direction == EMoveDir::Previous) {
        showIndex = (showIndex + groupNum - 1) % groupNum;
        ShowPageAt(0, (showIndex + groupNum - 1) % groupNum);
    } else if (direction == EMoveDir::Next) {
        showIndex = (showIndex + 1) % groupNum;
        ShowPageAt(2, (showIndex + 1) % groupNum);
    }
}

void MenuKigaeTop::EnableDressable(const std::vector<std::string>& ids)
{
    // Each panel has its own copy of a page, so an id has to be unlocked in all three, or the
    // character would look locked again as the view loops. This only unlocks; ids that are not
    // listed keep their state.
    for (const std::string& id : ids) {
        for (GroupItem& group : groupList)
            group.SetCharamasterIdEnable(id, true);
    }
}

std::vector<std::string> MenuKigaeTop::GetHasCostumeCharacterMasterIDs(const UserCharacterEquipSack& inSack)
{
    std::vector<std::string> ids;
    // Empty records are skipped, and a character with several records is listed once, at the place
    // of her first.
    for (int index = 0; index < inSack.Num(); ++index) {
        const auto record = inSack.GetDataByIndex(index);
        if (!record)
            continue;
        const std::string id = record->CharacterMasterID();
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

Task MenuKigaeTop::UpdateFriendlyRate(std::function<void()> /*inCallback*/)
{
    // If the read fails or the list is absent, friendlyRate keeps what it held and start-up goes
    // on.
    if (const auto record = LoadUserData({}); record && record->all_friendly_rate_list.IsPresent())
        friendlyRate.SetData(*record->all_friendly_rate_list);
    co_await NextFrame();
}

std::optional<PrefsData::DATA_USER> MenuKigaeTop::LoadUserData(PrefsData::DATA_USER userDataJson)
{
    // The parameter is the function's own copy, which the load fills in place, so a caller can
    // pass {} and gets the filled copy back only on success.
    if (PrefsData::LoadUserData(userDataJson) != PrefsData::EResult::Success) {
        Log::Info("ユーザーデータ取得失敗");
        return std::nullopt;
    }
    Log::Info("ユーザーデータ取得");
    return userDataJson;
}

// The list is taken by value so that the coroutine has its own copy, still valid after the wait
// for the load.
Task MenuKigaeTop::LoadFriendlyRateWindow(std::vector<std::string> dressable)
{
    const Outcome<ContactResult> failure;
    co_await LoadChildMenu<KigaeFriendlyRateWindow>({.assetName = WindowScene,
                                                     .bundleName = WindowBundle,
                                                     .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                     .isLoadedNonActive = true},
                                                    failure.Setter());
    friendlyRateWindow = FindChildScene(WindowScene).As<KigaeFriendlyRateWindow>();
    if (failure || !friendlyRateWindow) {
        // Cleared even if a window was found, because StartUp recognises a failure by the empty
        // reference.
        friendlyRateWindow = {};
        constexpr bool WithChildren = false;
        SetRaycastEnable(true, WithChildren, true);
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        RequestReturnTitle();
        co_return;
    }
    friendlyRateWindow->SetBaseData(dressable, InfoUrlId);
}

void MenuKigaeTop::StartTutorialOrVoice()
{
    // During the tutorial the left button is switched off until OnUpdate restores it, and the menu
    // voice is left out.
    if (TutorialManager::Instance()->CheckTrigger(SceneTrigger::CHANGE_CLOTH))
        MenuStatusBar::SetEnableLeftButton(false);
    else
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Kigae);
}

void MenuKigaeTop::OnUpdate()
{
    MenuScene::OnUpdate();
    // Brings the left button back once the tutorial's trigger no longer holds. The check does not
    // ask who switched the button off, so while this screen updates, the button stays off only
    // under that trigger.
    if (!MenuStatusBar::GetEnableLeftButton() &&
        !TutorialManager::Instance()->CheckOnlyTrigger(SceneTrigger::CHANGE_CLOTH))
        MenuStatusBar::SetEnableLeftButton(true);
}

// Choices

void MenuKigaeTop::OnChara(const std::string& /*text*/, const std::string& label)
{
    // Stored before the menu change, so that "back" starts this screen with the id and FirstPageOf
    // can find her page again.
    if (kigaeSelCtrl)
        kigaeSelCtrl->SetHistoryGiveArg({label});
    MenuSceneCtrl::Instance()->RequestChangeMenu(EMenuType::Kigae, true, {EncString(label)}, false);
}

void MenuKigaeTop::OnFriendly(const std::string& /*text*/, const std::string& label)
{
    // The map is reused, so the entries of the character pushed before are removed first. Keys are
    // the partner's id as seen from label, and try_emplace keeps the first record if a partner
    // appears twice.
    tmpDicFriendly.clear();
    for (const auto& record : friendlyRate.GetDataList(label))
        tmpDicFriendly.try_emplace(record->GetPartnerCaracterId(label), record);
    if (friendlyRateWindow)
        friendlyRateWindow->Open(label, tmpDicFriendly);
}

void MenuKigaeTop::OnArrow(bool isLeft)
{
    // The Right button passes true and moves to the next page; the Left button passes false and
    // moves to the previous one.
    userData_ScrollRect->StartMove(isLeft ? EMoveDir::Next : EMoveDir::Previous);
}

void MenuKigaeTop::OnPose()
{
    MenuSceneCtrl::Instance()->RequestChangeMenu(EMenuType::KigaePose, true, {}, false);
}

void MenuKigaeTop::RequestReturnTitle()
{
    MenuSceneCtrl::Instance()->RequestReturnTitle();
}

Task MenuKigaeTop::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    MenuTitleAnimation::outAnim(top_GO);
    // The arguments are moved away here, so nothing may read them afterwards.
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
