/*
 * Runs the top page's buttons, from wiring them up to asking the host for another page. OnCreate
 * gives each button its index as a label, and StartUp then enables those whose kind has data in
 * the parent menu's controller. A press hands the label to _OnEpisode, which turns it into a page
 * number. Opening and closing switch raycasts off until their animations are over.
 */
#include "game/story/library/MenuEpisodeTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/story/library/MenuEpisodeCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuEpisodeTop, "VQX.Menu.MenuEpisodeTop");

namespace {

constexpr const char* ButtonsPath = "anchor_main/anim_main/GroupSet_listAll/Scroll View_EpisodeTop/Viewport/Content";

// In the order of the kinds of story.
constexpr const char* ButtonNames[] = {"Asset_Button_mainEpisode", "Asset_Button_charaEpisode",
                                       "Asset_Button_eventEpisode", "Asset_Button_homeEpisode"};

// Triggers and states share their names.
constexpr const char* TopStates[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr int In = 0;
constexpr int Out = 1;

} // namespace

// Triggers are fired by name while the waits take the hash, so this array has to keep the same In,
// Out order as TopStates.
const std::array<int, 2> MenuEpisodeTop::TOP_ANIM_HASH = {Animator::StringToHash(TopStates[In]),
                                                          Animator::StringToHash(TopStates[Out])};

void MenuEpisodeTop::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);

    epiItemList.clear();
    const Ref<GameObject> content = Find(ButtonsPath);
    for (int index = 0; const char* name : ButtonNames) {
        const Ref<GameObject> object = content->Find(name);
        const EpisodeItem& item = epiItemList.emplace_back(object, object->GetComponent<ButtonController>());
        // The label carries the kind through the push callback: the first button gets "0", the
        // fourth "3".
        item.button->SetLabel(std::to_string(index++));
        item.button->SetPushCallback(Bind(
            this, [](MenuEpisodeTop& page, const std::string&, const std::string& label) { page._OnEpisode(label); }));
    }
}

Task MenuEpisodeTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    epiCtrl = parentMenu.As<MenuEpisodeCtrl>();

    // The index into epiItemList doubles as the kind, so the order of ButtonNames decides which
    // data enables which button.
    for (int kind = 0; kind < std::ssize(epiItemList); ++kind)
        epiItemList[kind].button->SetEnable(epiCtrl->advScriptOptData->GetDataByKind(kind) != nullptr);

    ctrl->SetCallbackPushLeftButtonDefault();
    ctrl->statusBarModeChange(StatusType::normal);

    // The quest screens opened the library for the main story.
    if (MenuDefine::RecordTransition())
        epiCtrl->OpenAfterThisPage(EEpisodeMenuHierarchy::MainEpisode);
}

Task MenuEpisodeTop::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

Task MenuEpisodeTop::OpenAnimation()
{
    // Raycasts stay off until both the title and the page have finished coming in, one after the
    // other.
    SetRaycastEnable(false);
    co_await MenuTitleAnimation::inAnim(top_GO);
    if (top_Animator) {
        top_Animator->SetTrigger(TopStates[In]);
        co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[In]);
    }
    SetRaycastEnable(true);
}

Task MenuEpisodeTop::CloseAnimation()
{
    SetRaycastEnable(false);
    top_Animator->SetTrigger(TopStates[Out]);
    // The title's closing is not awaited; only the page's own OUT state holds up the end of this
    // task.
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[Out]);
    SetRaycastEnable(true);
}

void MenuEpisodeTop::_OnEpisode(const std::string& label)
{
    const std::optional<int> kind = Strings::ParseInt(label);
    // Page numbers run one ahead of the kinds: label "0" asks for page 1 and "3" for page 4. A
    // label that does not parse asks for nothing.
    if (kind)
        MenuHierarchyCtrl::Instance()->RequestChangeHierarchy(*kind + 1);
}

} // namespace VQX::Menu
