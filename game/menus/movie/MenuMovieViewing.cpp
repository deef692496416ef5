/*
 * Plays one streamed film with its own control panel: play and pause, skipping, a seek bar,
 * volume, full size and an information window. StartUp runs a strict chain: the cookie is fetched,
 * the film data is read from the scene arguments, the stream is opened with that cookie, and its
 * length is awaited before the screen fades in. Failing to open or to become playable ends in
 * GiveUp, which shows a message and goes back. After that OnUpdate drives everything that follows
 * time, while the button handlers change the player and reset the idle counter that hides the
 * panel. CleanUp returns the music volume and the sleep setting that StartUp changed.
 */
#include "game/menus/movie/MenuMovieViewing.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/net/Url.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/Settings.h"
#include "game/core/define/Display.h"
#include "game/core/run/NeverSleep.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/menus/movie/MovieCallEnd.h"
#include "game/network/calls/HomeCalls.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnInformationDialogWindow.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/SceneArgs.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuMovieViewing, "VQX.Menu.MenuMovieViewing");

namespace {

// In milliseconds, the unit of the player's Position, Length and Seek, so it can be added to a
// position directly.
constexpr std::int64_t SkipMsec = 15000;
constexpr float PanelFadeSeconds = 0.1f;
constexpr float ScreenFadeSeconds = 0.3f;
constexpr float IndicatorTurnSeconds = 3.0f;
constexpr Vector2 MaximumSize{1280, 720};
constexpr const char* CannotPlayText = "動画を再生できませんでした";

constexpr std::string_view PolicyKey = "CloudFront-Policy";
constexpr std::string_view SignatureKey = "CloudFront-Signature";
constexpr std::string_view KeyPairIdKey = "CloudFront-Key-Pair-Id";

// A cookie value with a control character or a ";" would end its cookie early or add another.
bool IsSafeCookieValue(std::string_view value)
{
    // The cast matters where char is signed: a byte such as 0xE3 would otherwise be negative,
    // count as below 0x20 and be refused as a control character.
    return std::ranges::none_of(value,
                                [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ';'; });
}

std::string TwoDigits(int value)
{
    return fmt::format("{:02}", value);
}

} // namespace

const std::array<int, 2> MenuMovieViewing::TopMainAnimationHashs = {Animator::StringToHash("FOR_TOP_MAIN_IN"),
                                                                    Animator::StringToHash("FOR_TOP_MAIN_OUT")};
const std::array<int, 3> MenuMovieViewing::TopButtonAnimationHashs = {Animator::StringToHash("FOR_TOP_BUTTON_STAY"),
                                                                      Animator::StringToHash("FOR_TOP_BUTTON_IN"),
                                                                      Animator::StringToHash("FOR_TOP_BUTTON_OUT")};

// FindParts has to run first, since the two calls after it use the parts it stores, and so does
// the indicator's tween.
void MenuMovieViewing::OnCreate()
{
    MenuScene::OnCreate();
    FindParts();
    SetInitialStates();
    BindHandlers();
    // The indicator turns a full turn every three seconds, for as long as the screen lives.
    Tweens::Progress(indicatorRecttrans, IndicatorTurnSeconds,
                     [icon = indicatorRecttrans](float share) {
                         // The tween has no end of its own, so each tick checks that the icon
                         // still exists. A share of 0.25 gives -90 degrees, and the linear ease
                         // keeps the speed even where one turn joins the next.
                         if (icon)
                             icon->SetLocalEulerAngles({0, 0, -360 * share});
                     })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless);
}

// The paths must match the screen's object tree. Most parts are used afterwards without a check,
// so a renamed object has to be renamed here too; the scene title is tested before each use.
void MenuMovieViewing::FindParts()
{
    rootCanvas = top_GO->GetComponent<Canvas>();
    const Ref<GameObject> main = Find("anchor_main/anim_main");
    topAnimator = main->GetComponent<Animator>();
    movieEpisodeText = main->Find<TextController>("Text_Episode");
    player = main->Find<VideoPlayer>("MoviePlayer");
    movieTextureRoot = main->Find("MoviePlayer/MovieTexture");
    thumbnailImage = main->Find<ImageController>("MoviePlayer/Thumbnail/ThumbnailImage");
    thumbnailButton = main->Find<ButtonController>("MoviePlayer/Thumbnail/ThumbnailButton");
    thumbnailCanvasGroup = main->Find<CanvasGroup>("MoviePlayer/Thumbnail");
    playableIconRecttrans = main->Find<RectTransform>("MoviePlayer/Thumbnail/PlayIconImage");
    indicatorRecttrans = main->Find<RectTransform>("MoviePlayer/Thumbnail/IndicatorIconImage");
    movieButton = main->Find<ButtonController>("MoviePlayer/MovieButton");
    controllerCanvasGroup = main->Find<CanvasGroup>("MoviePlayer/Controller");
    playButton = main->Find<ButtonController>("MoviePlayer/Controller/Center/PlayButton");
    pauseButton = main->Find<ButtonController>("MoviePlayer/Controller/Center/PauseButton");
    rewindButton = main->Find<ButtonController>("MoviePlayer/Controller/Center/RewindButton");
    fastFrowardButton = main->Find<ButtonController>("MoviePlayer/Controller/Center/FastForwardButton");
    seekBarSlider = main->Find<Slider>("MoviePlayer/Controller/Bottom/SeekBar");
    // The slider itself reports only value changes. The trigger adds the press and release events
    // that tell when a finger holds the bar.
    trigger = seekBarSlider->GetGameObject()->GetOrAddComponent<EventTrigger>();
    durationText = main->Find<TextController>("MoviePlayer/Controller/Bottom/DurationText");
    const std::string topRight = "MoviePlayer/Controller/TopRight/";
    volumeButton = main->Find<ButtonController>(topRight + "VolumeOrMutePanel/VolumeButton");
    muteButton = main->Find<ButtonController>(topRight + "VolumeOrMutePanel/MuteButton");
    volumeSlider = main->Find<Slider>(topRight + "VolumeOrMutePanel/VolumeSlider");
    maximumButton = main->Find<ButtonController>(topRight + "DefaultOrMaximumPanel/MaximumButton");
    defaultButton = main->Find<ButtonController>(topRight + "DefaultOrMaximumPanel/DefaultButton");
    informationButton = main->Find<ButtonController>(topRight + "InformationPanel/InformationButton");
    moviePlayerRectTransform = main->Find<RectTransform>("MoviePlayer");
    balckBgImage = main->Find("MoviePlayer/BlackBG");
    sceneTitle = Find("anchor_main/Asset_SceneTitle");
}

// The screen opens as a still picture with a play icon: the film's texture and the panel are
// hidden. Of each pair of buttons that share a role, one is switched off here: play, mute and
// default give way to pause, volume and maximum.
void MenuMovieViewing::SetInitialStates()
{
    movieTextureRoot->SetActive(false);
    thumbnailCanvasGroup->SetAlpha(1);
    playableIconRecttrans->GetGameObject()->SetActive(true);
    indicatorRecttrans->GetGameObject()->SetActive(false);
    controllerCanvasGroup->SetAlpha(0);
    controllerCanvasGroup->GetGameObject()->SetActive(false);
    playButton->GetGameObject()->SetActive(false);
    muteButton->GetGameObject()->SetActive(false);
    volumeSlider->GetGameObject()->SetActive(false);
    defaultButton->GetGameObject()->SetActive(false);
    balckBgImage->SetActive(false);
}

// Called once from OnCreate. The two slider subscriptions are dropped again in CleanUp.
void MenuMovieViewing::BindHandlers()
{
    thumbnailButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickThumbnailButton));
    movieButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickMovieButton));
    playButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickPlayButton));
    pauseButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickPauseButton));
    rewindButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickRewindButton));
    fastFrowardButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickFastForwardButton));
    maximumButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickMaximumButton));
    defaultButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickDefaultButton));
    volumeButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickVolumeButton));
    muteButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickMuteButton));
    informationButton->SetPushCallback(Bind(this, &MenuMovieViewing::OnClickInformationButton));
    seekBarSlider->valueChanged.Subscribe(Bind(this, &MenuMovieViewing::OnValueChangedSeekBar));
    volumeSlider->valueChanged.Subscribe(Bind(this, &MenuMovieViewing::OnValueChangedVolumeSlider));
    using Kind = EventTrigger::Kind;
    // The handlers take no argument, so these small lambdas discard the pointer event before
    // calling them.
    trigger->On(Kind::PointerDown)
        .Subscribe([self = Bind(this, &MenuMovieViewing::OnPointerDownSeekBar)](PointerEvent&) { self(); });
    trigger->On(Kind::PointerUp).Subscribe([self = Bind(this, &MenuMovieViewing::OnPointerUpSeekBar)](PointerEvent&) {
        self();
    });
    trigger->On(Kind::BeginDrag).Subscribe([self = Bind(this, &MenuMovieViewing::OnBeginDragSeekBar)](PointerEvent&) {
        self();
    });
    trigger->On(Kind::EndDrag).Subscribe([self = Bind(this, &MenuMovieViewing::OnEndDragSeekBar)](PointerEvent&) {
        self();
    });
}

// Each step needs the one before it: the cookie goes into the request headers, the film data holds
// the addresses, and the length can be shown only once the stream is playable. Argument 0 is the
// film data and argument 1 the index of the quality, which is 1 when absent.
Task MenuMovieViewing::StartUp(SceneArgs inArg)
{
    co_await MenuScene::StartUp(inArg);
    GameManager::SetNeverSleep(GameManager::ENeverSleep::Movie, true);
    // The volume is read before it is set to 0. In the other order CleanUp would restore silence
    // and the menus would stay without music.
    defaultVolume = SoundManager::GetVolume(SoundManager::CH_BGM);
    SoundManager::SetVolume(SoundManager::CH_BGM, 0);
    historyGiveArg = inArg;
    ctrl->SetCallbackPushLeftButton([] { MenuSceneCtrl::Instance()->BackMenu(); });
    // The same call at the end of StartUp differs only in its first argument, which becomes true
    // once the film is ready. The paths that return early leave it false.
    SetRaycastEnable(false, false, true);
    quality = ArgOr<int>(inArg, 1, 1);

    Outcome<ContactResult> result;
    co_await FetchCookie(result);
    if (!result || result->IsError()) {
        // Without a cookie there is nothing to play: only the way back works.
        ctrl->SetIsStatusBarRaycaster(true);
        co_return;
    }
    co_await InitMovieData(inArg);
    co_await OpenMovie();
    Outcome<bool> ready;
    if (isSuccessOpenVideo)
        co_await WaitUntilPlayable(ready);
    // The order of the tests counts: when the stream was not opened, nothing has filled the
    // outcome, so it must be tested before its value is read.
    if (!isSuccessOpenVideo || !ready || !*ready) {
        // GiveUp is started and not awaited, because it waits for the menu controller to reach a
        // certain step. Awaiting it would keep StartUp from returning until then.
        Start(GiveUp());
        co_return;
    }
    co_await InitMovieDuration();
    co_await OpenAnimation();
    SetIsStartUpEndFadeIn(true);
    SetRaycastEnable(true, false, true);
}

// The reply reaches CreateResponseCookie as text, which fills the cookie member; the outcome tells
// StartUp whether the call succeeded.
Task MenuMovieViewing::FetchCookie(Outcome<ContactResult> result)
{
    co_await GameManager::GetMovieCookie(MovieCallEnd(Bind(this, &MenuMovieViewing::CreateResponseCookie), result));
}

// Undoes what StartUp set for the whole game and not just for this screen. The volume put back is
// the one StartUp saved.
Task MenuMovieViewing::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    GameManager::SetNeverSleep(GameManager::ENeverSleep::Movie, false);
    seekBarSlider->valueChanged = {};
    volumeSlider->valueChanged = {};
    SoundManager::SetVolume(SoundManager::CH_BGM, defaultVolume);
}

// The screen does its own fade, so the flag is off while it runs; StartUp sets it again when this
// returns. The main panel's animation is triggered only after the fade and the title animation
// have ended.
Task MenuMovieViewing::OpenAnimation()
{
    SetIsStartUpEndFadeIn(false);
    co_await GameManager::FadeIn(ScreenFadeSeconds);
    co_await MenuTitleAnimation::inAnim(top_GO);
    topAnimator->SetTrigger("FOR_TOP_MAIN_IN");
    co_await WaitForAnimatorPlayStart(topAnimator, "FOR_TOP_MAIN_IN");
}

void MenuMovieViewing::CreateResponseCookie(const std::string& jsonString)
{
    cookie = Json::Parse<ResponseMovieCookie>(jsonString).value_or(ResponseMovieCookie());
    // The text is parsed a second time because the keys contain hyphens, which no C++ member name
    // can have. The three values are therefore read by key from the "Cookie" object. Text that
    // cannot be parsed falls back to a default reply and an empty JSON value.
    const JsonValue reply = JsonValue::Parse(jsonString).value_or(JsonValue());
    const JsonValue& values = reply["Cookie"];
    cookie.CloudFront_Policy = values[PolicyKey].AsText();
    cookie.CloudFront_Signature = values[SignatureKey].AsText();
    cookie.CloudFront_Key_Pair_Id = values[KeyPairIdKey].AsText();
}

// Gives one header with the three values in the form "name=value; name=value; name=value;". A
// single refused value makes the whole result empty, and OpenMovie then does not open the stream.
std::optional<std::string> MenuMovieViewing::CookieHeader()
{
    for (const std::string* value :
         {&cookie.CloudFront_Policy, &cookie.CloudFront_Signature, &cookie.CloudFront_Key_Pair_Id}) {
        if (!IsSafeCookieValue(*value))
            return std::nullopt;
    }
    return fmt::format("{}={}; {}={}; {}={};", PolicyKey, cookie.CloudFront_Policy, KeyPairIdKey,
                       cookie.CloudFront_Key_Pair_Id, SignatureKey, cookie.CloudFront_Signature);
}

Task MenuMovieViewing::InitMovieData(SceneArgs inArgs)
{
    movieData = ArgOr<ResponseMovieData>(inArgs, 0);
    movieEpisodeText->SetText(movieData.name);
    const std::string url =
        movieData.thumbnail_img.empty() ? "" : GameManager::GetMasterStr_Url(movieData.thumbnail_img);
    // Without a picture name no address is built and the image is left as it is. The load is not
    // awaited, so the film can be opened before the picture arrives.
    if (!url.empty())
        thumbnailImage->LoadImage_WWW(url, true, false, false);
    co_return;
}

// A quality past the end of the list plays the last stream there is.
std::string MenuMovieViewing::ChosenUrl() const
{
    // This has to come before the clamp: with an empty list the upper bound would be -1, below the
    // lower bound of 0, which std::clamp does not allow.
    if (movieData.movie_url.empty())
        return {};
    // With three addresses, quality 5 becomes index 2 and quality -1 becomes 0. With a single
    // address the default quality of 1 becomes 0.
    const auto index =
        static_cast<std::size_t>(std::clamp(quality, 0, static_cast<int>(movieData.movie_url.size()) - 1));
    return movieData.movie_url[index];
}

// Leaves its result in isSuccessOpenVideo, which StartUp reads next and OnUpdate reads each frame.
// True means only that the player accepted the address; whether the stream can play is found out
// by WaitUntilPlayable.
Task MenuMovieViewing::OpenMovie()
{
    const std::optional<std::string> header = CookieHeader();
    const std::string url = ChosenUrl();
    // Cleared before the checks, so that returning early counts as a failure.
    isSuccessOpenVideo = false;
    if (!header || !Url::IsWebAddress(url)) {
        Log::Warning("The movie is not opened: {}", !header ? "its cookie cannot be sent" : "no web address");
        co_return;
    }
    // The headers are set before Open, which is given nothing but the address.
    player->requestHeaders = {{"Cookie", *header}, {"Origin", Settings().movie_origin}};
    isSuccessOpenVideo = player->Open(url);
}

// The stream has a limited time to become playable and to tell its length; a stream that fails, or never comes, is
// given up.
Task MenuMovieViewing::WaitUntilPlayable(Outcome<bool> ready)
{
    const auto setReady = ready.Setter();
    float waited = 0;
    // A length above zero is part of being ready, because the duration text and the position of
    // the seek bar are worked out from it. A stream that is ready at once passes without waiting a
    // frame.
    while (!(player->CanPlay() && player->Length() > 0)) {
        if (!player->Error().empty() || waited >= OpenTimeoutSeconds) {
            setReady(false);
            co_return;
        }
        co_await NextFrame();
        // Unscaled time keeps the limit in real seconds, even if the game's time is slowed or
        // stopped.
        waited += Time::UnscaledDelta();
    }
    setReady(true);
}

// Must run after WaitUntilPlayable, when the length is known. A length of 125000 ms is 125 seconds
// and is kept as 2 minutes and 5 seconds.
Task MenuMovieViewing::InitMovieDuration()
{
    const float lengthSeconds = static_cast<float>(player->Length()) / 1000.0f;
    durationMinutes = std::trunc(lengthSeconds / 60);
    durationSeconds = std::trunc(std::fmod(lengthSeconds, 60.0f));
    SetMovieDuration();
    co_return;
}

// Can be started from both StartUp and OnUpdate for the same error, for example when the stream
// fails while StartUp is still waiting. The flag lets the first one through and ends the others at
// once, so there is one message and one step back.
Task MenuMovieViewing::GiveUp()
{
    if (isGivingUp)
        co_return;
    isGivingUp = true;
    if (player)
        player->Pause();
    // The message and the way back wait until the menu controller is in its RequestWait step,
    // which may take some frames when the failure comes during StartUp.
    while (ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        co_await NextFrame();
    co_await GameManager::CreateDecideWindow({.text = CannotPlayText});
    ctrl->BackMenu();
}

// Writes the position and the whole length, such as "01:05 / 02:05" for 65000 ms of 125000 ms.
// Hours are not split off: a film of 3725000 ms shows 62:05.
void MenuMovieViewing::SetMovieDuration()
{
    const float position = static_cast<float>(player->Position()) / 1000.0f;
    const int minutes = static_cast<int>(position / 60);
    const int seconds = static_cast<int>(std::fmod(position, 60.0f));
    durationText->SetText(fmt::format("{}:{} / {}:{}", TwoDigits(minutes), TwoDigits(seconds),
                                      TwoDigits(static_cast<int>(durationMinutes)),
                                      TwoDigits(static_cast<int>(durationSeconds))));
}

void MenuMovieViewing::OnUpdate()
{
    MenuScene::OnUpdate();
    if (!player)
        return;
    // Errors count here only after the stream was opened; a failed opening is handled by StartUp.
    // Testing isGivingUp avoids starting a new task on every frame while the error lasts.
    if (!player->Error().empty() && isSuccessOpenVideo && !isGivingUp)
        Start(GiveUp());
    FollowPlayback();
    CountControllerTime();
}

void MenuMovieViewing::FollowPlayback()
{
    // Also protects the division below from a length of zero.
    if (player->Length() <= 0)
        return;
    // The bar is left alone while a finger holds it, or playback would pull the handle away. The
    // value is set without notifying, because a notification would reach OnValueChangedSeekBar,
    // which would seek the film on every frame and keep the panel from ever hiding.
    if (player->IsPlaying() && !seeking)
        seekBarSlider->SetValueWithoutNotify(static_cast<float>(player->Position()) /
                                             static_cast<float>(player->Length()));
    const float seconds = std::trunc(static_cast<float>(player->Position()) / 1000.0f);
    // The text changes once a second, not once a frame. This part also runs while the film is
    // paused, so a skip made during a pause shows in the text.
    if (seconds != prevSecconds) {
        SetMovieDuration();
        prevSecconds = seconds;
    }
}

// Hides the panel after a time without input. The handlers of the panel's controls set the counter
// back to zero, and it stands still while the panel is hidden.
void MenuMovieViewing::CountControllerTime()
{
    if (!displayingController)
        return;
    displayingControllerCount += Time::Delta();
    if (displayingControllerCount >= AutoDisapearControllerDuration)
        DisapearController();
}

// Starts from the present alpha, so a fade that begins while another is under way does not jump.
// After fading to 0 the panel is switched off as well, since a transparent object that is still
// active could go on taking taps.
void MenuMovieViewing::FadeController(float to)
{
    const Ref<CanvasGroup> group = controllerCanvasGroup;
    Tweens::Value(group, group->Alpha(), to, PanelFadeSeconds, [group](float alpha) {
        if (group)
            group->SetAlpha(alpha);
    }).OnComplete([group, to] {
        if (group && to <= 0)
            group->GetGameObject()->SetActive(false);
    });
}

void MenuMovieViewing::AppearController()
{
    displayingController = true;
    // The object has to be active before the fade, because a finished fade-out switches it off.
    controllerCanvasGroup->GetGameObject()->SetActive(true);
    FadeController(1);
}

void MenuMovieViewing::DisapearController()
{
    displayingController = false;
    // Cleared on hiding, so the next appearance gets its full time even though AppearController
    // does not touch the counter.
    displayingControllerCount = 0;
    FadeController(0);
}

void MenuMovieViewing::ResetDisplayingControllerCount()
{
    displayingControllerCount = 0;
}

void MenuMovieViewing::DisableVolumeSlider()
{
    volumeSlider->GetGameObject()->SetActive(false);
}

void MenuMovieViewing::AppearLoadingIndicator()
{
    thumbnailCanvasGroup->SetAlpha(0);
    thumbnailCanvasGroup->GetGameObject()->SetActive(true);
    const Ref<CanvasGroup> cover = thumbnailCanvasGroup;
    Tweens::Value(cover, 0, 1, PanelFadeSeconds, [cover](float alpha) {
        if (cover)
            cover->SetAlpha(alpha);
    });
    playableIconRecttrans->GetGameObject()->SetActive(false);
    indicatorRecttrans->GetGameObject()->SetActive(true);
}

void MenuMovieViewing::DisappearLoadingIndicator()
{
    const Ref<CanvasGroup> cover = thumbnailCanvasGroup;
    Tweens::Value(cover, cover->Alpha(), 0, PanelFadeSeconds, [cover](float alpha) {
        if (cover)
            cover->SetAlpha(alpha);
    }).OnComplete([cover] {
        if (cover)
            cover->GetGameObject()->SetActive(false);
    });
}

// Only one command is in progress at a time. Both commands repeat their call until the player
// obeys, so a pause loop left running beside a play loop would work against it.
void MenuMovieViewing::OrderMovieControlCommand(MovieCotnrolCommand command)
{
    if (commandTask)
        commandTask.Stop();
    if (command == MovieCotnrolCommand::Play)
        commandTask = Start(ExecuteMovieControlCommandPlay());
    else if (command == MovieCotnrolCommand::Pause)
        commandTask = Start(ExecuteMovieControlCommandPause());
}

// Playing is asked for only when no seek is running and the stream is playable. The call is then
// repeated each frame until the player reports that it plays, as one call may not take effect at
// once.
Task MenuMovieViewing::ExecuteMovieControlCommandPlay()
{
    while (player->IsSeeking() || !player->CanPlay())
        co_await NextFrame();
    while (!player->IsPlaying()) {
        player->Play();
        co_await NextFrame();
    }
    pauseButton->SetEnabled(true);
}

// Mirrors the play command, but waits only for a running seek, not for the stream to be playable.
Task MenuMovieViewing::ExecuteMovieControlCommandPause()
{
    while (player->IsSeeking())
        co_await NextFrame();
    while (!player->IsPaused()) {
        player->Pause();
        co_await NextFrame();
    }
    playButton->SetEnabled(true);
}

// The first start of the film. It calls the player directly, without a command task, because
// StartUp has already waited for the stream to be playable.
void MenuMovieViewing::OnClickThumbnailButton(const std::string&, const std::string&)
{
    movieTextureRoot->SetActive(true);
    player->Play();
    if (player->IsPlaying()) {
        playButton->GetGameObject()->SetActive(false);
        pauseButton->GetGameObject()->SetActive(true);
    }
    thumbnailCanvasGroup->GetGameObject()->SetActive(false);
    // The call runs beside playback, so a slow reply does not delay the film.
    Start(RequestMovieStart());
}

Task MenuMovieViewing::RequestMovieStart()
{
    Network::HttpDefine::RequestMovieStart request;
    request.movie_id = movieData.movie_id;
    co_await GameManager::PutMovieStart(request, MovieCallEnd());
}

// A tap on the picture shows or hides the panel. The volume slider is closed either way, so it is
// not still open when the panel comes back.
void MenuMovieViewing::OnClickMovieButton(const std::string&, const std::string&)
{
    if (displayingController)
        DisapearController();
    else
        AppearController();
    DisableVolumeSlider();
}

void MenuMovieViewing::OnClickPlayButton(const std::string&, const std::string&)
{
    // The command may need several frames, but the buttons are swapped at once, so the tap is
    // answered even while a seek is running.
    OrderMovieControlCommand(MovieCotnrolCommand::Play);
    playButton->GetGameObject()->SetActive(false);
    pauseButton->GetGameObject()->SetActive(true);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnClickPauseButton(const std::string&, const std::string&)
{
    OrderMovieControlCommand(MovieCotnrolCommand::Pause);
    playButton->GetGameObject()->SetActive(true);
    pauseButton->GetGameObject()->SetActive(false);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

// Keeps a target within the film. In a film of 100000 ms, a rewind from 5000 asks for -10000 and
// goes to 0; a skip from 95000 asks for 110000 and goes to 99999, the last millisecond.
void MenuMovieViewing::SeekMovie(std::int64_t inTime)
{
    const std::int64_t length = player->Length();
    std::int64_t time = std::max<std::int64_t>(inTime, 0);
    if (time > length)
        time = length - 1;
    player->Seek(time);
}

void MenuMovieViewing::OnClickRewindButton(const std::string&, const std::string&)
{
    SeekMovie(player->Position() - SkipMsec);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnClickFastForwardButton(const std::string&, const std::string&)
{
    SeekMovie(player->Position() + SkipMsec);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnValueChangedSeekBar(float value)
{
    // The slider's value is the share of the film, the same measure FollowPlayback writes: 0.25 of
    // 200000 ms seeks to 50000. The product is made in double, because a float cannot hold every
    // millisecond of a very long film.
    SeekMovie(static_cast<std::int64_t>(static_cast<double>(player->Length()) * value));
    ResetDisplayingControllerCount();
}

// From here until the release FollowPlayback leaves the handle alone; the film follows the finger
// through OnValueChangedSeekBar.
void MenuMovieViewing::OnPointerDownSeekBar()
{
    seeking = true;
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnPointerUpSeekBar()
{
    seeking = false;
}

void MenuMovieViewing::OnBeginDragSeekBar()
{
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnEndDragSeekBar()
{
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnClickVolumeButton(const std::string&, const std::string&)
{
    // Opens the slider when it is closed and closes it when it is open. Its own active flag is
    // read, which does not depend on whether its parents are active.
    volumeSlider->GetGameObject()->SetActive(!volumeSlider->GetGameObject()->IsActiveSelf());
    ResetDisplayingControllerCount();
}

// The mute icon does not bring the sound back by itself. It opens the same slider, and moving that
// above 0 restores the sound and the volume icon.
void MenuMovieViewing::OnClickMuteButton(const std::string& text, const std::string& label)
{
    OnClickVolumeButton(text, label);
}

void MenuMovieViewing::ShowMuteInPlaceOfVolume(bool isMuted)
{
    volumeButton->GetGameObject()->SetActive(!isMuted);
    muteButton->GetGameObject()->SetActive(isMuted);
}

// Changes the volume of the film alone; the music channel stays as StartUp set it. At 0 the mute
// icon takes the place of the volume icon.
void MenuMovieViewing::OnValueChangedVolumeSlider(float value)
{
    player->SetVolume(value);
    ShowMuteInPlaceOfVolume(value <= 0);
    ResetDisplayingControllerCount();
}

void MenuMovieViewing::OnClickMaximumButton(const std::string&, const std::string&)
{
    // The present order, position and size are saved before they are overwritten, for
    // OnClickDefaultButton to restore. This button is then hidden, so a second tap cannot save the
    // enlarged values over them.
    defaultOrder = SortOrder();
    defaultAnchoredPosition = moviePlayerRectTransform->AnchoredPosition();
    defaultSizeDelta = moviePlayerRectTransform->SizeDelta();
    moviePlayerRectTransform->SetAnchoredPosition({0, 0});
    moviePlayerRectTransform->SetSizeDelta(MaximumSize);
    // One below the order of system windows, so that a window at that order still sorts above the
    // enlarged film.
    SetSortOrder(GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 1);
    maximumButton->GetGameObject()->SetActive(false);
    defaultButton->GetGameObject()->SetActive(true);
    informationButton->GetGameObject()->SetActive(true);
    balckBgImage->SetActive(true);
    if (sceneTitle)
        sceneTitle->SetActive(false);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

// Relies on the values saved by OnClickMaximumButton. The default button starts hidden and is
// shown only there, so they are set by the time it can be tapped.
void MenuMovieViewing::OnClickDefaultButton(const std::string&, const std::string&)
{
    moviePlayerRectTransform->SetAnchoredPosition(defaultAnchoredPosition);
    moviePlayerRectTransform->SetSizeDelta(defaultSizeDelta);
    SetSortOrder(defaultOrder);
    maximumButton->GetGameObject()->SetActive(true);
    defaultButton->GetGameObject()->SetActive(false);
    informationButton->GetGameObject()->SetActive(true);
    balckBgImage->SetActive(false);
    if (sceneTitle)
        sceneTitle->SetActive(true);
    DisableVolumeSlider();
    ResetDisplayingControllerCount();
}

// The window opens in a task of its own, and the film is not paused for it.
void MenuMovieViewing::OnClickInformationButton(const std::string&, const std::string&)
{
    Start(OpenInformationDialog());
    ResetDisplayingControllerCount();
}

Task MenuMovieViewing::OpenInformationDialog()
{
    co_await GameManager::CreateCmnInformationWindow({.informationText = movieData.information});
}

} // namespace VQX::Menu
