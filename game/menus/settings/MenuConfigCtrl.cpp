/*
 * Lets the player edit volumes, battle quality and the home menu's hide mode on three tabbed
 * pages. StartUp copies the configuration into edited and saved, the controls then write only to
 * edited, and _OnSave stores edited and makes it the new saved. Volume changes also go straight to
 * SoundManager, so discarding them means applying the configured volumes again. Leaving by the
 * back button or by a jump compares the two copies and asks first if they differ.
 */
#include "game/menus/settings/MenuConfigCtrl.h"

#include "engine/base/Log.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/widgets/Slider.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuConfigCtrl, "VQX.Menu.MenuConfigCtrl");

namespace {

// Names both the bank and the sound played from it. StartUp registers the bank and CleanUp removes
// it, so the sample can play only between the two.
constexpr const char* SampleVoiceBank = "TITLE_CALL_OVRA_0006";
constexpr float LeaveDelaySeconds = 0.1f;

// Object names of a tab button and its scroll view, with the text ID of the title shown while that
// page is open.
struct Page {
    const char* tab;
    const char* view;
    const char* titleTextID;
};

// By SettingType.
constexpr std::array<Page, 3> Pages{{
    {"BUTTON_TAB_Sound", "Scroll View_sound", "CONFIG_SOUND_TITLE"},
    {"BUTTON_TAB_Graphic", "Scroll View_Graphic", "CONFIG_BATTLE_TITLE"},
    {"BUTTON_TAB_System", "Scroll View_System", "CONFIG_SYSTEM_TITLE"},
}};

// The position of a name is cast to EBattleQuality on the graphics page and to EHomeMenuHideMode
// on the system page, so the order must follow both enumerations.
constexpr std::array ChoiceNames{"Button_Quality", "Button_Quality (1)", "Button_Quality (2)"};

// Selects the button whose index equals the choice and clears the others. A choice that equals no
// index leaves them all unselected.
template <class Choice>
void SelectOnly(std::span<const Ref<ButtonController>> buttons, Choice choice)
{
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->SetSelect(static_cast<Choice>(index) == choice);
}

// Listens for the pointer's release instead of valueChanged, which would start a sample at each
// step of a drag.
void OnRelease(const Ref<Slider>& slider, void (*handler)())
{
    const Ref<EventTrigger> trigger = slider->GetGameObject()->GetOrAddComponent<EventTrigger>();
    trigger->On(EventTrigger::Kind::PointerUp).Subscribe([handler](PointerEvent&) { handler(); });
}

void PlaySampleEffect()
{
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::TapButton);
}

void PlaySampleVoice()
{
    // Clears the voice channel first, so that samples from quick successive releases don't
    // overlap.
    SoundManager::StopSound(SoundManager::CH_VOICE);
    SoundManager::PlaySound(SampleVoiceBank, 0, SoundManager::CH_VOICE);
}

} // namespace

// A quality waiting in nextQuality wins over the one in use, so a choice saved earlier is shown
// again when the screen reopens. With nextQuality Invalid, nowQuality is taken.
MenuConfigCtrl::Values MenuConfigCtrl::Values::Of(const PrefsData::DATA_CONFIG& config)
{
    return {.bgmVolume = config.BgmVolume,
            .seVolume = config.SeVolume,
            .voiceVolume = config.VoiceVolume,
            .graphicQuality = config.nextQuality != EBattleQuality::Invalid ? config.nextQuality : config.nowQuality,
            .homeMenuHideMode = config.homeMenuHideMode};
}

// Writes the quality to nextQuality and leaves nowQuality alone. Of() prefers nextQuality, so it
// reads back the choice stored here.
void MenuConfigCtrl::Values::StoreIn(PrefsData::DATA_CONFIG& config) const
{
    config.BgmVolume = bgmVolume;
    config.SeVolume = seVolume;
    config.VoiceVolume = voiceVolume;
    config.nextQuality = graphicQuality;
    config.homeMenuHideMode = homeMenuHideMode;
}

void MenuConfigCtrl::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    btn_Animator = Find<Animator>("anchor_buttonSets/anim_buttonSets");
    // Must be found before the SetUp calls below, which all reach their controls through it.
    pageGroup = top_Animator->Find("GroupSet_configSale");
    btn_Animator->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE")
        ->SetPushCallback(Bind(this, &MenuConfigCtrl::_OnSave));

    SetUpTabs();
    SetUpSoundPage();
    SetUpGraphicsPage();
    SetUpSystemPage();
}

// The type serves as the index into Pages. at() throws for SettingType::Num, which is 3 and has no
// page.
Ref<GameObject> MenuConfigCtrl::ContentOf(SettingType type) const
{
    return pageGroup->Find(Pages.at(static_cast<std::size_t>(type)).view)->Find("Viewport/Content");
}

void MenuConfigCtrl::SetUpTabs()
{
    const Ref<GameObject> tabs = pageGroup->Find("Asset_CMNButtonTab/Content");
    for (std::size_t index = 0; index < Pages.size(); ++index) {
        btnTab[index] = tabs->Find<ButtonController>(Pages[index].tab);
        // The tab's index is bound as its SettingType, so Pages must stay in the order of that
        // enumeration.
        btnTab[index]->SetPushCallback(Bind(this, &MenuConfigCtrl::_SetSetting, static_cast<SettingType>(index)));
    }
}

void MenuConfigCtrl::SetUpSoundPage()
{
    sliderBGM = SetUpSlider("BGM", SoundManager::CH_BGM, &Values::bgmVolume);
    sliderSE = SetUpSlider("SE", SoundManager::CH_SE, &Values::seVolume);
    sliderVOICE = SetUpSlider("VOICE", SoundManager::CH_VOICE, &Values::voiceVolume);
    // Only these two sliders play a sample when let go; the BGM slider has none.
    OnRelease(sliderSE, PlaySampleEffect);
    OnRelease(sliderVOICE, PlaySampleVoice);
}

// Binds the channel and a pointer to the matching field of Values in advance, so that one handler,
// OnVolume, serves all three sliders. The name completes the row's object name: "SE" finds
// "Asset_ToggleButtonSet_Label_SE".
Ref<Slider> MenuConfigCtrl::SetUpSlider(const std::string& name, int channel, float Values::* volume)
{
    const Ref<GameObject> row = ContentOf(SettingType::Sound)->Find("Asset_ToggleButtonSet_Label_" + name);
    const Ref<Slider> slider = row->Find<Slider>("Slider");
    slider->valueChanged.Subscribe(Bind(this, &MenuConfigCtrl::OnVolume, channel, volume));
    return slider;
}

void MenuConfigCtrl::SetUpGraphicsPage()
{
    const Ref<GameObject> row = ContentOf(SettingType::Battle)->Find("Asset_ToggleButtonSet_Highquality/Content");
    for (std::size_t index = 0; index < ChoiceNames.size(); ++index) {
        graficBtn[index] = row->Find<ButtonController>(ChoiceNames[index]);
        graficBtn[index]->SetPushCallback(Bind(this, &MenuConfigCtrl::OnQuality, static_cast<EBattleQuality>(index)));
    }
}

void MenuConfigCtrl::SetUpSystemPage()
{
    // The buttons have the same names as on the graphics page; only the path through this page's
    // content tells them apart.
    const Ref<GameObject> row =
        ContentOf(SettingType::System)->Find("Asset_ToggleButtonSet_Highquality/Image_Base/Content");
    for (std::size_t index = 0; index < ChoiceNames.size(); ++index) {
        const auto mode = static_cast<EHomeMenuHideMode>(index);
        homeMenuHideBtn[index] = row->Find<ButtonController>(ChoiceNames[index]);
        homeMenuHideBtn[index]->SetPushCallback(Bind(this, &MenuConfigCtrl::OnHideMode, mode));
    }
}

Task MenuConfigCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuConfigCtrl::OnPushBack));
    // The status bar holds a callback into this screen from here on, which CleanUp has to take
    // away again.
    ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = Bind(this, &MenuConfigCtrl::OnJumpCheck);

    edited = Values::Of(GameManager::ConfigData());
    sliderBGM->SetValue(edited.bgmVolume);
    sliderSE->SetValue(edited.seVolume);
    sliderVOICE->SetValue(edited.voiceVolume);
    SelectOnly(graficBtn, edited.graphicQuality);
    SelectOnly(homeMenuHideBtn, edited.homeMenuHideMode);
    // Copied after the controls are filled, so that anything the slider handlers wrote to edited
    // meanwhile counts as the starting point and not as a change.
    saved = edited;

    // Awaited before the screen opens, so that the bank is there when the voice slider is first
    // used.
    co_await SoundManager::RegisterBankInStreamingAsset(SampleVoiceBank);
    _SetSetting(SettingType::Sound);
    co_await OpenAnimation();
}

Task MenuConfigCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // The status bar may be gone by now, hence the test. The callback is cleared so that a later
    // jump doesn't call into a screen that has closed.
    if (const Ref<MenuStatusBar> statusBar = ctrl->StatusBar())
        statusBar->JumpMenu()->JumpCheckCallBack = nullptr;
    // Start-up may have ended before the bank was registered. The voice channel is stopped before
    // its bank is removed, since a sample may still be playing from it.
    if (SoundManager::IsRegisteredBank(SampleVoiceBank)) {
        SoundManager::StopSound(SoundManager::CH_VOICE);
        SoundManager::UnRegisterBank(SampleVoiceBank);
    }
}

// The screen fades in with its panels out of sight, and they come in once the fade has ended.
Task MenuConfigCtrl::OpenAnimation()
{
    Entrance::HoldTop(top_Animator, btn_Animator);
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, btn_Animator);
}

// Starts the buttons, the title and the main panel together, then waits for the panel and after it
// for the buttons. The title's animation is not waited for.
Task MenuConfigCtrl::CloseAnimation()
{
    btn_Animator->SetTrigger("FOR_TOP_BUTTON_OUT");
    MenuTitleAnimation::outAnim(top_GO);
    co_await TriggerAndWait(top_Animator, "FOR_TOP_MAIN_OUT");
    co_await WaitForAnimatorPlayEnd(btn_Animator, "FOR_TOP_BUTTON_OUT");
}

void MenuConfigCtrl::_SetSetting(SettingType type)
{
    SelectOnly(btnTab, type);
    const Page& shown = Pages.at(static_cast<std::size_t>(type));
    // Compares addresses, which works because shown refers to an element of Pages itself. Exactly
    // one view is left active.
    for (const Page& page : Pages)
        pageGroup->Find(page.view)->SetActive(&page == &shown);
    pageGroup->Find<TextController>("Image_base/Text_label")->SetText(MenuText(shown.titleTextID));
}

// Changes the sound at once but not the configuration, which is why a discard can restore the old
// volumes.
void MenuConfigCtrl::OnVolume(int channel, float Values::* volume, float value)
{
    edited.*volume = value;
    SoundManager::SetVolume(channel, value);
}

void MenuConfigCtrl::OnQuality(EBattleQuality quality)
{
    edited.graphicQuality = quality;
    SelectOnly(graficBtn, quality);
}

void MenuConfigCtrl::OnHideMode(EHomeMenuHideMode mode)
{
    edited.homeMenuHideMode = mode;
    SelectOnly(homeMenuHideBtn, mode);
}

void MenuConfigCtrl::_OnSave()
{
    Log::Info("_OnSave()");
    Log::Info("Save bgm:{0} se:{1} voice:{2}", edited.bgmVolume, edited.seVolume, edited.voiceVolume);

    // Works on a clone, so settings that this screen doesn't edit are kept and the current
    // configuration stays untouched until SaveConfig.
    PrefsData::DATA_CONFIG config = GameManager::ConfigData().Clone();
    edited.StoreIn(config);
    const bool isSaved = GameManager::SaveConfig(config) == PrefsData::EResult::Success;
    // Even unwritten, the values hold for this run: there is nothing left to discard.
    saved = edited;
    ReportSave(isSaved, {.text = "設定を保存しました"});
}

// Sets isDiscarded to true only if the player agrees to lose the changes. It is passed by value,
// yet the caller reads the answer from its own Outcome, because copies share one result.
Task MenuConfigCtrl::AskToDiscard(Outcome<bool> isDiscarded)
{
    const Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({.title = GameManager::GetResidentText("CONFIG_BACK_CHANGE_CONF_TITLE"),
                                              .text = GameManager::GetResidentText("CONFIG_BACK_CHANGE_CONF_MSG"),
                                              .endCallback = answer.Setter()});
    isDiscarded.Set(IsYes(answer));
    if (*isDiscarded) {
        // Brings back the volumes of the configuration, which the edits never touched. edited
        // keeps its values, so IsChange() stays true; putting the default handler on the left
        // button keeps another push from asking again through OnPushBack.
        GameManager::ConfigData().ApplyVolumes();
        ctrl->SetCallbackPushLeftButtonDefault();
    }
}

// With nothing to lose the menu goes back at once. Otherwise the question runs as a task, as its
// answer comes after this method has returned.
void MenuConfigCtrl::OnPushBack()
{
    if (IsChange())
        Start(LeaveAfterAsking());
    else
        ctrl->BackMenu();
}

Task MenuConfigCtrl::LeaveAfterAsking()
{
    const Outcome<bool> isDiscarded;
    co_await AskToDiscard(isDiscarded);
    // AskToDiscard sets the result before it ends, so it can be read here without a test. On a
    // refusal the screen stays open with its edits.
    if (!*isDiscarded)
        co_return;
    co_await WaitSeconds(LeaveDelaySeconds);
    ctrl->BackMenu();
}

void MenuConfigCtrl::OnJumpCheck(JumpAnswer answer)
{
    // The answer is moved into the task because it is called only after the dialog may have
    // closed.
    Start(CheckJump(std::move(answer)));
}

Task MenuConfigCtrl::CheckJump(JumpAnswer answer)
{
    const Outcome<bool> mayJump;
    if (IsChange())
        co_await AskToDiscard(mayJump);
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    // mayJump stays empty when nothing was changed, and ValueOr(true) then allows the jump. After
    // a question it holds the player's choice, so a refusal answers false.
    answer(mayJump.ValueOr(true));
}

} // namespace VQX::Menu
