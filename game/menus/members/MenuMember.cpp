/*
 * Sets up the member hub: its buttons lead to other menus, and the portrait and the lent unit's
 * icon are refreshed from the player's data. OnCreate attaches the tutorial labels. StartUp then
 * binds the buttons, fills in both units, waits for the portrait to load, gives the tutorial its
 * chance and plays the entrance. One table of buttons feeds both the labels and the bindings.
 */
#include "game/menus/members/MenuMember.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/events/EventTrigger.h"
#include "game/core/save/TutorialState.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuMember, "VQX.Menu.MenuMember");

namespace {

using MenuDefine::EMenuType;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ReliefIconPath = "Button_Relief/Asset_mainIcon2";
constexpr const char* LeaderImagePath = "Asset_unit/Base_Unit/gfx/Image";
// The hub shows a unit's cut-in picture, not its battle band.
constexpr const char* CutInSuffix = "_C";

// Indexed by ETopAnimType and sized by its Max. A new type needs an entry at the same position, or
// its name would be a null pointer.
constexpr const char* TOP_ANIM_HASH[static_cast<int>(MenuMember::ETopAnimType::Max)] = {"Animation_Member_Top_In"};

// One button of the hub, found by its object name below MainPath, with the menu it opens.
struct Way {
    const char* button;
    EMenuType menu;
    const char* tutorialLabel; // none for the lent unit
};

// OnCreate and BindButtons both walk this table, so a new way needs one row here and a button of
// that name in the layout.
constexpr Way Ways[] = {
    {"Button_Formation", EMenuType::Party, TutorialLabel::BTN_RCV_MEMBER_PT},
    {"Button_MemberList", EMenuType::CardList, TutorialLabel::BTN_RCV_MEMBER_LIST},
    {"Button_Reinforcement", EMenuType::Strengthening, TutorialLabel::BTN_RCV_MEMBER_REINFORCE},
    {"Button_DressUp", EMenuType::Kigae_Select, TutorialLabel::BTN_RCV_MEMBER_KIGAE},
    {"Button_Relief", EMenuType::Relief, nullptr},
};

// The unit whose portrait the hub shows: the leader of the selected party, else the favourite.
std::shared_ptr<UserUnitCardData> PortraitUnit()
{
    UserData& user = GameManager::GetUserData();
    const std::shared_ptr<UserPartyData> party = user.PartySack().GetSelectedData(true);
    // An empty party gives no portrait at all. The favourite stands in only when there is a party
    // but its leader's card is missing.
    if (UserPartyData::IsNullOrEmpty(party))
        return nullptr;
    const UserPartyData::UnitSlot leader = party->GetLeaderUnitData();
    if (leader && leader->readUserUnitCardData)
        return leader->readUserUnitCardData;
    return user.UnitCardSack().GetFavoriteData();
}

} // namespace

void MenuMember::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    for (const Way& way : Ways) {
        // The row without a label gets no receiver, so a tutorial cannot address that button by a
        // label.
        if (way.tutorialLabel)
            main->Find(way.button)->GetOrAddComponent<AdventureButtonReceiver>()->LabelID = way.tutorialLabel;
    }
}

Task MenuMember::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    BindButtons();
    ShowReliefUnit();

    const Ref<GameObject> main = Find(MainPath);
    // Both references must be set before ShowLeader and OpenAnimation, which use them.
    leaderChara_Image = main->Find<ImageAssetController>(LeaderImagePath);
    top_Animator = main->GetComponent<Animator>();
    ShowLeader();
    // Holds the entrance back until the portrait has loaded, so that the screen does not come in
    // with an empty picture.
    while (leaderChara_Image->IsLoading())
        co_await NextFrame();

    TutorialManager::Instance()->CheckTrigger(SceneTrigger::MEMBER_MENU);
    co_await OpenAnimation();
}

void MenuMember::BindButtons()
{
    const Ref<GameObject> main = Find(MainPath);
    for (const Way& way : Ways) {
        // The menu is captured by value, so the callback does not depend on the loop variable
        // after the binding is done.
        main->Find<ButtonController>(way.button)->SetPushCallback([menu = way.menu](auto&&...) {
            MenuSceneCtrl::Instance()->RequestChangeMenu(menu);
        });
    }
}

// The icon only shows the lent unit: a touch on it is a touch on the button beneath.
void MenuMember::ShowReliefUnit()
{
    UserPartyUnitData& relief = GameManager::GetUserData().ReliefSupportData();
    // Brings the records linked to the lent unit up to date before the card is read from it.
    relief.UpdateReadDataAll_FromLocal();

    const Ref<UIUnitIcon2> icon = Find(MainPath)->Find<UIUnitIcon2>(ReliefIconPath);
    icon->SetData(relief.readUserUnitCardData);
    // Both components are looked up first, so the method can run again on an icon that has already
    // lost them.
    if (const Ref<ButtonController> button = icon->GetComponent<ButtonController>())
        button->DestroyComponent();
    if (const Ref<EventTrigger> trigger = icon->GetComponent<EventTrigger>())
        trigger->DestroyComponent();
}

void MenuMember::ShowLeader()
{
    const std::shared_ptr<UserUnitCardData> unit = PortraitUnit();
    // Two things can be missing, the unit and its master record. Either way there is no picture
    // ID, and the portrait is switched off.
    const std::shared_ptr<MASTER_DATA_UNIT_CARD> master = unit ? unit->readMasterUnitCard : nullptr;
    if (!master) {
        leaderChara_Image->GetGameObject()->SetActive(false);
        return;
    }
    const std::string pictureID = master->CardPictureMasterID();
    // The bundle is named after the picture alone; the suffix belongs to the image inside it and
    // selects the cut-in variant.
    leaderChara_Image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureID),
                                 UIDefine::CreateUnitCutImageId(pictureID) + CutInSuffix);
}

// The fade and the title animation are started without being awaited and run alongside the top
// animation. That last one alone decides when this task, and with it StartUp, is finished.
Task MenuMember::OpenAnimation()
{
    SetIsStartUpEndFadeIn(false);
    Start(GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME));
    Start(MenuTitleAnimation::inAnim(top_GO));
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[static_cast<int>(ETopAnimType::In)]);
}

} // namespace VQX::Menu
