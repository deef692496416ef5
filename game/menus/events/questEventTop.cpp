/*
 * Fills the event list with one cloned row per event whose reward period is still open, and hands
 * taps and selections to the parent questEventMenuController. StartUp refreshes the rewards first,
 * then builds the rows, runs the base start-up, shows the character picture and reports the scene
 * change as complete. The controller owns the events and the current selection, while this scene
 * keeps a list of events and the row objects it made. A failed refresh skips the rows and the
 * entrance and sends the player back. questEventTop_FromHome reuses all of this, then makes the
 * selection itself instead of waiting for a tap.
 */
#include "game/menus/events/questEventTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuVoice.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventTop, "VQX.Menu.questEventTop");
VQX_COMPONENT(questEventTop_FromHome, "VQX.Menu.questEventTop_FromHome");

namespace {

using name = QuestEventSceneName;

constexpr const char* ListPath = "anchor_main/anim_main/Asset_ListBase/Scroll View";
// The template row lies inside the list's own content, next to where its clones go.
constexpr const char* RowPath = "anchor_main/anim_main/Asset_ListBase/Scroll View/Viewport/Content/Button_Event";
constexpr const char* CharacterUrlId = "EVENT_LIST_BG_FRONT";
constexpr const char* ListIn = "qst_list_in";
constexpr const char* ListOut = "qst_list_out";
constexpr const char* LeftPrefix = "あと  ";
constexpr int BadgeCap = 99;

void SetText(const GameObject& row, std::string_view path, std::string text)
{
    ExtTextController::SetText_Safe(row.Find<TextController>(path), std::move(text));
}

} // namespace

void questEventTop::OnCreate()
{
    MenuScene::OnCreate();
    scrollRect = Find<ScrollRect>(ListPath);
    scrollObjPref = Find(RowPath);
    openAnim = Find<Animator>("anchor_main");
    // The list stands bare while the rewards are refreshed and its rows built: it is out of sight until it comes in.
    Entrance::Hold(openAnim, ListIn);
    character_Image = Find<ImageController>("anchor_main/anim_main/Asset_unit/image00");
    defaultCharacter_GO = Find("anchor_main/anim_main/Asset_unit/Image01");
}

Task questEventTop::StartUp(SceneArgs arguments)
{
    // The scene must sit under a questEventMenuController, since every later step goes through
    // qCon.
    qCon = ParentNode().As<questEventMenuController>();
    err = false;
    Outcome<bool> refreshed;
    qCon->kousinRewardAll(refreshed.Setter());
    // The lambda holds its own copy of refreshed and still sees the result arrive, because copies
    // of an Outcome share one result.
    co_await WaitUntil([refreshed] { return refreshed.IsDone(); });
    // The menu root may leave for another screen while the steps are asked for, and unload this list first.
    if (!IsAlive())
        co_return;
    err = !*refreshed;
    if (err) {
        // With the player's choice to stay, the list reports ready and leaves as the back button does.
        co_await MenuScene::StartUp(arguments);
        // When a return to the title is already requested, the controller is told nothing and no
        // second change is asked for.
        if (!ctrl->IsRequestReturnTitle()) {
            qCon->sceneChangeComp();
            qCon->sceneChangeAfterCurrent(name::Inv);
        }
        co_return;
    }
    // The template must be hidden, or it would stand in the list as a row that belongs to no
    // event.
    scrollObjPref->SetActive(false);
    setScroll();
    co_await MenuScene::StartUp(arguments);
    ShowCharacter();
    ctrl->LoadAndPlayMenuVoice(MenuVoice::Event);
    // Reported last, when the rows are built and the base start-up is over, so the controller does
    // not count the change as finished before there is a list to show.
    qCon->sceneChangeComp();
}

// Exactly one of the two pictures is active: the downloaded one when the master data gives an
// address, the built-in one otherwise. Both are set each time, so neither depends on how the scene
// was saved.
void questEventTop::ShowCharacter() const
{
    const std::string url = GameManager::GetMasterStr_Url(CharacterUrlId);
    character_Image->GetGameObject()->SetActive(!url.empty());
    defaultCharacter_GO->SetActive(url.empty());
    if (!url.empty())
        character_Image->LoadImage_WWW(url, true, true, false);
}

Task questEventTop::OpenAnimation()
{
    // After a failed refresh there are no rows, so the list stays held out of sight as OnCreate
    // left it.
    if (err)
        co_return;
    Entrance::Play(openAnim, ListIn);
    co_await MenuScene::OpenAnimation();
}

Task questEventTop::CleanUp(SceneArgs arguments)
{
    // The exit state is optional: an animator without it is left as it is. The animation is only
    // started here, and the waits below do not depend on its end.
    if (openAnim && openAnim->HasState(ListOut))
        openAnim->Play(ListOut);
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

// Old rows are destroyed before new ones are made, so a second call replaces the list instead of
// doubling it.
void questEventTop::setScroll()
{
    contactListClear();
    eventList = qCon->getEventList();
    for (const responceEvent& event : eventList)
        setScrollParts(event);
}

void questEventTop::contactListClear()
{
    for (const Ref<GameObject>& row : scrollObjList) {
        // A row may already be gone with its parent, so each reference is tested. The template is
        // not in this list and survives for the next build.
        if (row)
            row->Destroy();
    }
    scrollObjList.clear();
}

// Two dates matter here. The reward date decides whether there is a row at all, and the play date
// only how it looks. An event whose play ended yesterday but whose rewards run three more days
// gets a gray base with "終了" and, below it, "あと  3日".
Ref<GameObject> questEventTop::setScrollParts(const responceEvent& event)
{
    const std::string rewardLeft = atoIkutu(event.reward_end_date);
    // Tested before cloning, so that an ended event leaves no object behind.
    if (rewardLeft == Ended)
        return {};
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, scrollObjPref);
    // Recorded at once, since contactListClear destroys only what is in this list.
    scrollObjList.push_back(row);

    const std::string picture = GameManager::GetMasterStr_Url(event.event_button_image_url_master_id);
    // Without an address the row keeps the picture it was cloned with.
    if (!picture.empty())
        row->Find<ImageController>("gfx/image00")->LoadImage(picture);

    const Ref<ButtonController> button = row->GetComponent<ButtonController>();
    // The label carries the event's ID, and the push callback gets it back as its last argument,
    // so one handler serves all rows.
    button->SetLabel(event.event_master_id);
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // OnRowPush is virtual, so the same callback reaches the override when the scene was entered
    // from home.
    button->SetPushCallback(
        Bind(this, [](questEventTop& list, const std::string&, const std::string& label) { list.OnRowPush(label); }));

    const std::string playLeft = atoIkutu(event.end_date);
    if (playLeft == Ended) {
        row->Find<Image>("gfx/Asset_Held/Image_Base")->SetColor(Parts::Gray);
        SetText(*row, "gfx/Asset_Held/Text_Day/Text_Num", Ended);
    } else {
        SetText(*row, "gfx/Asset_Held/Text_Day/Text_Num", LeftPrefix + playLeft);
    }
    SetText(*row, "gfx/Asset_Time/Text_Day/Text_Num", LeftPrefix + rewardLeft);

    const int ready = qCon->nokoriHosyuSuu(event.event_master_id);
    row->Find("gfx/Asset_Updata")->SetActive(ready >= 1);
    if (ready >= 1)
        SetText(*row, "gfx/Asset_Updata/Image_Base/Text", BadgeText(ready));
    return row;
}

void questEventTop::OnRowPush(const std::string& eventId)
{
    // The selection is set before the change is requested, so that the next page already finds its
    // event.
    qCon->setSelectEvent(eventId);
    qCon->setSelectEventDetail(eventId);
    qCon->sceneChange(name::Quest_Event);
}

// Only the largest unit is shown and the rest is dropped: 1 day 23 hours gives "1日", 59 minutes 50
// seconds gives "59分". Each test is reached only when the larger units are below 1. The last 59
// seconds read "0分", so that an event still running is not called ended. A date that cannot be
// parsed becomes the earliest date and so counts as ended.
std::string questEventTop::atoIkutu(const std::string& endDate)
{
    const TimeSpan left = DateTime::ParseOrMin(endDate) - GameManager::GetUserData().LocalNowTime();
    if (left.Days() >= 1)
        return fmt::format("{}日", left.Days());
    if (left.Hours() >= 1)
        return fmt::format("{}時間", left.Hours());
    if (left.Minutes() >= 1)
        return fmt::format("{}分", left.Minutes());
    if (left.Seconds() >= 1)
        return "0分";
    return Ended;
}

std::string questEventTop::BadgeText(int count)
{
    return count > BadgeCap ? fmt::format("{}+", count) : std::to_string(count);
}

// The first row's switch wins; the selection ends on the last row's event.
Task questEventTop_FromHome::StartUp(SceneArgs arguments)
{
    qCon = ParentNode().As<questEventMenuController>();
    co_await questEventTop::StartUp(std::move(arguments));
    if (!IsAlive())
        co_return;
    for (const responceEvent& event : qCon->getEventList()) {
        // The same test as in setScrollParts, so only events that have a row are selected.
        if (atoIkutu(event.reward_end_date) == Ended)
            continue;
        qCon->setSelectEvent(event.event_master_id);
        qCon->setSelectEventDetail(event.event_master_id);
        qCon->Set_nowSceneChange(false);
        qCon->sceneChange(name::TransitionFromHome_Home);
    }
}

void questEventTop_FromHome::OnRowPush(const std::string& eventId)
{
    // StartUp already moves on by itself, so a tap is logged and changes nothing.
    Log::Info("questEventTop_FromHome: {}", eventId);
}

} // namespace VQX::Menu
