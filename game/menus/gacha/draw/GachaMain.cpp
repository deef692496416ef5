/*
 * Plays a gacha draw as a chain of steps. StartUp loads the windows, both corridor scenes, the
 * sound bank and the card bundles, then sets the first step, and OnUpdate acts on the step it
 * finds. The corridor, card and result Ready steps start routines that move the step on, and
 * cutscene ends and button presses choose what follows. resultShowIndex picks the card, while
 * effSkip carries a skip from the corridor into the card routine. CleanUp and OnDestroy give back
 * the scenes, bundles, sounds and camera state that StartUp took.
 */
#include "game/menus/gacha/draw/GachaMain.h"

#include "game/menus/gacha/draw/GachaMainParts.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sequencer/Cutscene.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/gacha/GachaHandOver.h"
#include "game/menus/gacha/draw/GachaDrawRecording.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(GachaMain, "VQX.Menu.GachaMain");

EnumNames NamesOf(GachaMain::Step);
// The names that OnUpdate writes to the log through NameOf. A step added to the enumeration needs
// its name here too; Num is no step and is left out.
ENUM_NAMES(GachaMain::Step, None, Corridor_Ready, Corridor_Main, Corridor_Skip, Corridor_SkipAll, CardGet_Ready,
           CardGet_Main, CardResult_Ready, CardResult_Wait, CardResult_Main, Overlap_Ready, Overlap_Main, End_Ready,
           End, ReturnTitle_Ready, ReturnTitle_Main)

namespace {

using GameDefine::EPresentType;
using Step = GachaMain::Step;
namespace Rules = GachaDraw;
using namespace GachaMainParts;

// These strings name tracks, an actor and an object inside the cutscene and corridor assets, so a
// rename in the assets has to be repeated here.
constexpr const char* ShotTrack = "Director Group/Shot Track";
constexpr const char* CardGetSoundTrack = "Se Track Group/CardGet";
constexpr const char* CardGetTrigger = "Gacha_Anim_Get_Init";
constexpr const char* DoorActor = "Door";
constexpr const char* DoorPath = "Map_ostrel_merge";
// Shared by the fade into the corridor and the white fades into the card and the result screen.
constexpr float CorridorFadeSeconds = 0.3f;
constexpr float SkipSettleSeconds = 0.1f;

} // namespace

// --- Start-up and clean-up -------------------------------------------------------------------------------------------

Task GachaMain::StartUp(SceneArgs inArg)
{
    // The base class gets a copy, because ReadStartArgument still needs the arguments further
    // down, where they are moved.
    co_await MenuScene::StartUp(inArg);
    HideForStart();
    co_await LoadWindows();
    co_await LoadCorridor(GachaBgNoonSceneName, GachaBgNoonBundleName);
    // The second corridor is not tried after a failure of the first, so contactResult keeps the
    // first error.
    if (!contactResult.IsError())
        co_await LoadCorridor(GachaBgNightSceneName, GachaBgNightBundleName);
    if (LeavesOnError())
        co_return;
    co_await NextFrame();
    // Looks both scenes up by name, so it has to come after the loads and their error check.
    PlaceCorridors();
    co_await RegisterSound();

    // ReadStartArgument takes its Outcome by value and the answer is read from this one, so the
    // two must share a single result. ValueOr(false) makes an answer that was never set count as a
    // failure.
    const Outcome<bool> isRead;
    co_await ReadStartArgument(std::move(inArg), isRead);
    if (!isRead.ValueOr(false)) {
        SetStep(Step::ReturnTitle_Ready);
        co_return;
    }
    co_await LoadCardBundles();
    if (LeavesOnError())
        co_return;
    // Depends on the final length of gachaList, extra copies included, so it follows ReadDraw.
    PrepareResultSlots();
    // With nothing to show, the draw goes straight to the windows that report it.
    SetStep(gachaList.empty() ? Step::Overlap_Ready : Step::Corridor_Ready);
}

// Both a test and an action: on an error it also sets the step to the title. A caller that gets
// true must return at once, or the rest of StartUp would go on and set another step over it.
bool GachaMain::LeavesOnError()
{
    if (!contactResult.IsError())
        return false;
    SetStep(Step::ReturnTitle_Ready);
    return true;
}

void GachaMain::PlaceCorridors()
{
    bgObjList[IndexOf(CorridorType::Noon)] = BgObject::Of(Scenes::Find(GachaBgNoonSceneName));
    bgObjList[IndexOf(CorridorType::Night)] = BgObject::Of(Scenes::Find(GachaBgNightSceneName));
    // From here on SetUpField may use bgObjList. While the flag is false it leaves the corridors,
    // their cameras and the door actor alone.
    hasCorridors = true;
    for (const BgObject& corridor : bgObjList)
        if (cameraRoot)
            corridor.SetCameraParent(*cameraRoot->GetTransform());
}

// The list's copy of its sack, or for developers a recorded draw; without either there is nothing to show.
Task GachaMain::ReadStartArgument(SceneArgs inArg, Outcome<bool> isRead)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // argument can be tried first as a recorded draw and then as a sack.
    if (const auto* recorded = inArg.empty() ? nullptr : std::any_cast<RecordedGachaDraw>(&inArg[0])) {
        const Outcome<UserGachaSack> sack;
        co_await ReadRecordedDraw(recorded->name, sack);
        if (sack)
            ReadDraw(*sack);
        // False only when the recorded draw gave no sack, which sends StartUp to the title.
        isRead.Set(static_cast<bool>(sack));
        co_return;
    }
    if (const auto* sack = inArg.empty() ? nullptr : std::any_cast<GachaDrawArgument>(&inArg[0]); sack && *sack)
        ReadDraw(**sack);
    // A missing or empty sack still counts as read. The list then stays empty and StartUp goes on
    // to Overlap_Ready.
    isRead.Set(true);
}

// Clears the last error, covers the screen in black and hides the 3D, 2D and skip parts until a
// routine shows them. It also records the state that is given back later: the main camera's in
// OnDestroy, the active scene in CleanUp.
void GachaMain::HideForStart()
{
    contactResult = {};
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, true);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, true);
    if (const Ref<Camera> main = GameManager::MainCamera()) {
        mainCamEnable = main->IsEnabled();
        main->SetEnabled(false);
    }
    // The UI camera has no lens-flare layer here, so there is no such state to keep.
    SetFade(Color::Black());
    // Must be read before the next line replaces it. SetUpField later makes the chosen corridor
    // the active scene, so this is the one way back.
    oldActiveScene = Scenes::Active();
    Scenes::SetActive(GetGameObject()->GetScene());
    SetActiveIf(field3D, false);
    SetActiveIf(root2D, false);
    SetActiveIf(skipRoot, false);
}

// Both are loaded as windows of this screen; a failed load of either leaves for the title.
Task GachaMain::LoadWindows()
{
    // Both windows are requested before either is awaited, so the second request does not wait for
    // the first to finish.
    const auto overlap =
        GameManager::LoadSysWindow(ESysWindowType::OverlapItem, this, GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW);
    const auto items = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this, -1);
    co_await overlap;
    co_await items;
    overlapWindow = overlap->LoadedWindow().As<SysCmnOverlapItemDialogWindow>();
    costumeListWindow = items->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
}

// Writes contactResult only on failure, so a success never wipes out an earlier error. Without
// ctrl nothing is loaded and no error is set.
Task GachaMain::LoadCorridor(std::string sceneName, std::string bundleName)
{
    const Outcome<ContactResult> failure;
    if (ctrl)
        co_await ctrl->LoadChildScene({.assetName = sceneName, .bundleName = bundleName}, false, failure.Setter());
    if (failure && failure->IsError())
        contactResult = *failure;
}

Task GachaMain::RegisterSound()
{
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BankName), SE_BankName, false,
                                                   false);
    // Tells CleanUp that there is a bank to unregister and a bundle to unload. A start-up that
    // left before this point skips both.
    isBankRegistered = true;
}

// The sack is set only when the text was found and parsed. Otherwise it stays empty after the log
// line, and ReadStartArgument reports the draw as not read.
Task GachaMain::ReadRecordedDraw(std::string name, Outcome<UserGachaSack> sack)
{
    const auto load = GameManager::LoadAssetBundleAssetWithUI(RecordedGachaDrawBundle(), RecordedGachaDrawAsset(name),
                                                              AssetType::Of<TextAsset>());
    co_await load;
    AssetBundleManager::UnloadAssetBundle(RecordedGachaDrawBundle());
    const Asset<TextAsset> text = load->GetAsset<TextAsset>();
    GachaDrawRecording recording;
    if (text && Json::Read(text->Text(), recording))
        sack.Set(recording.ToSack());
    else
        Log::Error("GachaMain: no recorded draw \"{}\"", name);
}

// Fills gachaList, which decides the rest of the show: its length chooses between one card and a
// result screen, and its order is the order of the corridors.
void GachaMain::ReadDraw(const UserGachaSack& sack)
{
    gachaSack = sack;
    gachaList = gachaSack.GetExecuteRewardExpectBulkList();
    if (const auto gacha = gachaSack.GetExecuteGachaData()) {
        if (const auto group = gacha->BelongGroup())
            returnGachaGroupMasterID = group->GachaGroupMasterId();
    }
    // A present of more than one is shown once more at the end, whatever its count.
    const int drawn = static_cast<int>(gachaList.size());
    // The bound is the length before the loop, so the copies added at the end are not examined and
    // copied again. Presents A x1, B x3 and C x2 become A, B, C, B, C. A single present of x3
    // becomes two entries, and so gets the result screen as well.
    for (int index = 0; index < drawn; ++index) {
        if (gachaList[index]->PresentNum() > 1)
            gachaList.push_back(gachaList[index]->Clone());
    }
}

// Loads the bundles one after the other and stops at the first error, which StartUp then finds in
// contactResult. Two cards with the same picture load their bundle twice, and the list holds its
// name twice so that CleanUp unloads it as often.
Task GachaMain::LoadCardBundles()
{
    cardBundleNameList.clear();
    for (const std::shared_ptr<UserPresentData>& present : gachaList) {
        // Only a card with its record has a picture to load.
        std::string bundle = Rules::CardBundleName(*present);
        if (bundle.empty())
            continue;
        // The name goes into the list before the load, so CleanUp also unloads a bundle whose load
        // failed or was still under way.
        cardBundleNameList.push_back(std::move(bundle));
        const auto load = GameManager::LoadAssetBundleWithUI(cardBundleNameList.back());
        co_await load;
        if (load->IsError()) {
            contactResult = load->Result();
            co_return;
        }
    }
}

// Fills the result slots ahead of time, so their pictures can load while the corridors play. A
// list of one or none never reaches the result screen from here, and its slots are left as they
// are.
void GachaMain::PrepareResultSlots()
{
    // Skipping all leads to the result screen, which a single card does not have, so the button
    // needs at least two entries.
    SetActiveIf(skipAllButton ? skipAllButton->GetGameObject() : Ref<GameObject>(), gachaList.size() > 1);
    resultShowIndex = 0;
    SetActiveIf(preview, false);
    if (gachaList.size() <= 1)
        return;
    for (int index = 0; index < ResultSlotCount; ++index) {
        const CardItem& card = resultCards[index];
        // Slots past the end of the list get null. With 3 entries, slots 0 to 2 get a card and
        // slots 3 to 10 none.
        card.SetData(index < static_cast<int>(gachaList.size()) ? gachaList[index] : nullptr, frameEffectImage);
        card.SetAlpha(0);
    }
}

Task GachaMain::CleanUp(SceneArgs inArg)
{
    co_await MenuScene::CleanUp(inArg);
    for (const std::string& bundle : cardBundleNameList)
        AssetBundleManager::UnloadAssetBundle(bundle);
    cardBundleNameList.clear();
    // The active scene may be one of the corridors, so the former one is put back before the
    // corridors are unloaded below.
    Scenes::SetActive(oldActiveScene);
    if (isBankRegistered) {
        // The bank is unregistered before the bundle it came from is unloaded.
        SoundManager::UnRegisterBank(SE_BankName);
        AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(SE_BankName));
        isBankRegistered = false;
    }
    if (ctrl) {
        co_await ctrl->UnLoadChildScene(GachaBgNoonSceneName, GachaBgNoonBundleName);
        co_await ctrl->UnLoadChildScene(GachaBgNightSceneName, GachaBgNightBundleName);
    }
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
}

void GachaMain::OnDestroy()
{
    // The cutscenes hold callbacks into this object, which must not be called once it is gone.
    if (cutSceneCardGet)
        cutSceneCardGet->Finished().Unsubscribe(cardGetFinished);
    if (cutSceneResult)
        cutSceneResult->Finished().Unsubscribe(resultFinished);
    if (const Ref<Camera> main = GameManager::MainCamera())
        main->SetEnabled(mainCamEnable);
    MenuScene::OnDestroy();
}

// --- The step
// ---------------------------------------------------------------------------------------------------------

void GachaMain::SetStep(Step newStep)
{
    // Only stores the step; the work for it happens in the next OnUpdate. If two steps are set
    // between two updates, just the later one is acted on and logged.
    step = newStep;
}

void GachaMain::OnUpdate()
{
    // oldStep serves the log alone. The switch below runs in every update, whether or not the step
    // has changed.
    if (step != oldStep) {
        Log::Info("Step:{}", NameOf(step));
        oldStep = step;
    }
    switch (step) {
    // CorridorRoutine moves the step to Corridor_Main as its first act, as CardGetRoutine and
    // CardResultRoutine do with theirs. Without that, each further update would start the routine
    // again.
    case Step::Corridor_Ready:
        Start(CorridorRoutine());
        break;
    case Step::Corridor_Skip:
        // _OnSkip has set effSkip by now. If this skip raises the cutscene's Finished event,
        // CutSceneFinish therefore returns without setting a step or the white screen.
        if (const Ref<Cutscene> scene = CurrentScene())
            scene->Skip();
        SetStep(Step::CardGet_Ready);
        break;
    case Step::Corridor_SkipAll:
        // The walk is stopped rather than skipped to its end, since neither its door nor its card
        // will be shown.
        if (const Ref<Cutscene> scene = CurrentScene())
            scene->Stop();
        SetStep(Step::CardResult_Ready);
        break;
    case Step::CardGet_Ready:
        Start(CardGetRoutine());
        break;
    case Step::CardResult_Ready:
        Start(CardResultRoutine());
        break;
    case Step::Overlap_Ready:
        Start(OverlapRoutine());
        break;
    case Step::End_Ready:
        SceneEnd();
        SetStep(Step::End);
        break;
    case Step::ReturnTitle_Ready:
        if (ctrl)
            ctrl->RequestReturnTitle();
        SetStep(Step::ReturnTitle_Main);
        break;
    default:
        break;
    }
}

Ref<Cutscene> GachaMain::CurrentScene() const
{
    // Follows camMoveindex, which SetUpField changes, so during a walk this is the cutscene of
    // that walk. The entry may be null, and the callers check for it.
    return camMoveList[camMoveindex].cutScene;
}

// --- One card in the corridor ----------------------------------------------------------------------------------------

void GachaMain::ShowOnly(std::span<const Ref<GameObject>> objects, int index) const
{
    // An index outside the span hides everything. The prop None relies on this: its index is 4 and
    // props has entries 0 to 3.
    for (int member = 0; member < static_cast<int>(objects.size()); ++member)
        SetActiveIf(objects[member], member == index);
}

// Draws the look of one corridor from the present's rank and applies it to the scene. Each call
// draws anew, so it belongs once at the start of a walk.
void GachaMain::SetUpField(const UserPresentData& present)
{
    field = Rules::ChooseField(Rules::RankOf(present));
    if (hasCorridors) {
        SetActiveIf(camera3D, false);
        for (int index = 0; index < IndexOf(CorridorType::Num); ++index)
            bgObjList[index].SetActive(index == IndexOf(field.effCorridor));
        const BgObject& chosen = bgObjList[IndexOf(field.effCorridor)];
        if (chosen.scene)
            Scenes::SetActive(chosen.scene);
        chosen.SetMaterialColor(field.effFloorColor);
    }
    ShowOnly(props, IndexOf(field.effProbabilityObj));
    // From here CurrentScene gives the new move's cutscene, which CorridorRoutine subscribes to
    // and plays.
    camMoveindex = IndexOf(field.effCameraMove);
    const CameraMoveCtrl& move = camMoveList[camMoveindex];
    if (cameraRootAnimator && move.animCtrl)
        cameraRootAnimator->SetController(move.animCtrl);
    for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index) {
        if (camMoveList[index].cutScene)
            camMoveList[index].cutScene->GetGameObject()->SetActive(index == camMoveindex);
    }
    // The same camera move can play in either corridor, so its camera and door are bound again for
    // every card. A binding left from the card before could point into the hidden corridor.
    if (hasCorridors && move.cutScene) {
        const BgObject& corridor = bgObjList[IndexOf(field.effCorridor)];
        move.cutScene->SetShotCamera(ShotTrack, corridor.bgCamera);
        if (corridor.bgGO)
            move.cutScene->SetActor(DoorActor, corridor.bgGO->Find(DoorPath));
    }
    ShowOnly(doorEffects, IndexOf(field.effDoorCol));
}

// Runs one walk for the entry at resultShowIndex, which must lie inside the list. StartUp comes
// here only with a filled list, and _CutSceneCardGetNext checks the index before each further
// walk.
Task GachaMain::CorridorRoutine()
{
    SetStep(Step::Corridor_Main);
    SetActiveIf(field3D, true);
    SetActiveIf(root2D, false);
    SetActiveIf(skipRoot, true);
    effSkip = false;

    const std::shared_ptr<UserPresentData>& present = gachaList[resultShowIndex];
    SetUpField(*present);
    // Set already here, so the picture has the length of the walk to load. CardGetRoutine waits
    // for whatever is left.
    cardGetItem.SetData(present);

    SetFade(Color::Black());
    FadeIn(CorridorFadeSeconds);
    if (cardGetAnimator)
        cardGetAnimator->SetEnabled(false);
    cardGetItem.SetAlpha(0);
    SetAlphaIf(cardGetNextGroup, 0);
    SetAlphaIf(cardGetEffect1, 0);
    SetAlphaIf(cardGetEffect2, 0);
    for (const Ref<Cutscene>& cutscene : {cutSceneCardGet, cutSceneResult})
        if (cutscene)
            cutscene->GetGameObject()->SetActive(false);

    if (const Ref<Cutscene> scene = CurrentScene()) {
        // Subscribed before Play, so that even a very short cutscene cannot end unheard. The
        // cutscene is also rewound to 0, as an earlier card may have used the same one.
        moveFinished = scene->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinish));
        scene->Prepare();
        scene->SetRunningTime(0);
        scene->Play();
    } else {
        // Without a cutscene no Finished event would come, and the show would stand still. The
        // walk counts as over at once.
        CutSceneFinish();
    }

    while (isFadeRunning)
        co_await NextFrame();
    // The walk can end while the fade still runs, and the step is then no longer Corridor_Main.
    // Enabling skip regardless would let a press pull the step back from the card.
    isSkipReady = step == Step::Corridor_Main;
    co_await NextFrame();
}

// Ends the walk. CurrentScene is still the cutscene subscribed to, because camMoveindex changes
// only with the next card; unsubscribing keeps a later walk with the same move from calling this
// twice.
void GachaMain::CutSceneFinish()
{
    if (const Ref<Cutscene> scene = CurrentScene())
        scene->Finished().Unsubscribe(moveFinished);
    isSkipReady = false;
    // After a skip, OnUpdate has chosen the next step, and setting CardGet_Ready here would undo a
    // skip to the result screen.
    if (effSkip)
        return;
    SetStep(Step::CardGet_Ready);
    SetFade(Color::White());
}

void GachaMain::_OnSkip()
{
    // Ignores presses during the fade-in, after the walk has ended and after a first press, which
    // clears the flag.
    if (!isSkipReady)
        return;
    SetStep(Step::Corridor_Skip);
    effSkip = true;
    isSkipReady = false;
}

void GachaMain::_OnSkipAll()
{
    if (!isSkipReady)
        return;
    // effSkip stays set on the way to the result screen, where it only silences CutSceneFinish and
    // _OnCardGetNext. CorridorRoutine clears it for the next walk.
    SetStep(Step::Corridor_SkipAll);
    effSkip = true;
    isSkipReady = false;
}

// --- The card --------------------------------------------------------------------------------------------------------

Task GachaMain::CardGetRoutine()
{
    // Shows the card of the walk that just ended. The order matters: the canvas is set up with the
    // card unseen, the picture and any fade are waited for, and only then do animation, sound,
    // light and cutscene begin.
    SetStep(Step::CardGet_Main);
    const std::shared_ptr<UserPresentData> present = gachaList.empty() ? nullptr : gachaList[resultShowIndex];
    ShowCardGetCanvas();

    // A white fade-out that a skip cut short would drop the fade-in below, and leave the card under white.
    while (cardGetItem.IsCardLoading() || isFadeRunning)
        co_await NextFrame();

    StartCardGetAnimation();
    SetCardGetSoundAndLight(present);
    FadeWhiteIn(CorridorFadeSeconds);
    PlayCardGetCutscene();

    co_await NextFrame();
    if (effSkip) {
        // Cleared before the call below, because _OnCardGetNext returns at once while it is set.
        // The call then ends the running card cutscene, so a skipped walk leads to the finished
        // card, and the next press moves on.
        effSkip = false;
        co_await WaitSeconds(SkipSettleSeconds);
        _OnCardGetNext();
    }
}

// The card-get canvas alone over the 2D layer, its light effects where its pictures show, the card not yet seen.
void GachaMain::ShowCardGetCanvas()
{
    for (const Ref<GameObject>& holder : {cardEffectFront, cardEffectBack, resultEffectFront, resultEffectBack})
        SetActiveIf(holder, false);
    SetActiveIf(field3D, false);
    SetActiveIf(resultCanvas, false);
    SetActiveIf(skipRoot, false);
    SetActiveIf(root2D, true);
    SetActiveIf(cardGetCanvas, true);
    SetActiveIf(cardEffectFront, IsShown(cardGetRawFront));
    SetActiveIf(cardEffectBack, IsShown(cardGetRawBack));
    cardGetItem.SetAlpha(0);
}

// Everything the animation fades in starts transparent.
void GachaMain::StartCardGetAnimation()
{
    cardGetItem.SetAlpha(0);
    SetAlphaIf(cardGetNextGroup, 0);
    SetAlphaIf(cardGetOperation, 0);
    SetAlphaIf(cardGetEffect1, 0);
    SetAlphaIf(cardGetEffect2, 0);
    if (cardGetAnimator) {
        // _OnCardGetNext and CorridorRoutine switch the animator off, so it has to be switched on
        // again before the trigger.
        cardGetAnimator->SetEnabled(true);
        cardGetAnimator->SetTrigger(CardGetTrigger);
    }
}

// The card's sound in the cutscene, and the light of its rarity in both light sets.
void GachaMain::SetCardGetSoundAndLight(const std::shared_ptr<UserPresentData>& present)
{
    const int rarity = present ? Rules::RankOf(*present).rarity : Rules::RarityMin;
    const int soundID = present ? Rules::CardGetSoundID(*present) : Rules::CardGetSoundID(UserPresentData{});
    // The cue is put into the track before PlayCardGetCutscene starts the cutscene, so it plays
    // this card's sound and not that of the card before.
    if (cutSceneCardGet)
        cutSceneCardGet->SetCueName(CardGetSoundTrack, Rules::CueName(soundID));
    const int light = IndexOf(Rules::LightEffectOf(rarity));
    ShowOnly(lightFront, light);
    ShowOnly(lightBack, light);
}

// Only the card-get cutscene shows, from its start; Next now acts.
void GachaMain::PlayCardGetCutscene()
{
    for (const CameraMoveCtrl& move : camMoveList)
        if (move.cutScene)
            move.cutScene->GetGameObject()->SetActive(false);
    SetActiveIf(cutSceneResult ? cutSceneResult->GetGameObject() : Ref<GameObject>(), false);
    if (cutSceneCardGet) {
        cutSceneCardGet->GetGameObject()->SetActive(true);
        cutSceneCardGet->SetRunningTime(0);
        cutSceneCardGet->Play();
    }
    // Without a cutscene nothing would clear the flag, so it starts false and the first press
    // moves on directly.
    isCardGetRun = cutSceneCardGet != nullptr;
    if (cardGetNextButton)
        cardGetNextButton->SetEnabled(true);
}

// A press means one of two things. While the card cutscene runs it jumps to the finished card;
// once CutSceneFinishCardGet has cleared isCardGetRun it goes on to the next card.
void GachaMain::_OnCardGetNext()
{
    if (effSkip)
        return;
    if (isCardGetRun) {
        if (cutSceneCardGet)
            cutSceneCardGet->Skip();
        // The animator is switched off before the final values are set by hand, or it could write
        // its own alphas over them.
        if (cardGetAnimator)
            cardGetAnimator->SetEnabled(false);
        cardGetItem.SetAlpha(1);
        SetAlphaIf(cardGetNextGroup, 1);
        SetAlphaIf(cardGetOperation, 1);
        SetAlphaIf(cardGetEffect1, 0);
        SetAlphaIf(cardGetEffect2, 0);
        return;
    }
    _CutSceneCardGetNext();
    // Keeps a second press from raising resultShowIndex again. PlayCardGetCutscene enables the
    // button for the next card.
    if (cardGetNextButton)
        cardGetNextButton->SetEnabled(false);
}

// With three entries the index goes 1, 2, 3: the first two lead to another corridor, and 3 is no
// longer below the size, so the result screen follows. A single entry reaches 1 and goes straight
// to the windows.
void GachaMain::_CutSceneCardGetNext()
{
    SetFade(Color::Black());
    ++resultShowIndex;
    if (resultShowIndex < static_cast<int>(gachaList.size()))
        SetStep(Step::Corridor_Ready);
    else
        SetStep(gachaList.size() == 1 ? Step::Overlap_Ready : Step::CardResult_Ready);
}

void GachaMain::CutSceneFinishCardGet()
{
    if (camera2D)
        camera2D->GetGameObject()->SetActive(true);
    isCardGetRun = false;
}

void GachaMain::CutSceneFinishResult()
{
    if (camera2D)
        camera2D->GetGameObject()->SetActive(true);
    isCardResultRun = false;
}

// --- All cards -------------------------------------------------------------------------------------------------------

Task GachaMain::CardResultRoutine()
{
    // While the step is CardResult_Wait and isCardResultRun is false, a press on the end button
    // does nothing. The waits below therefore cannot be cut short.
    SetStep(Step::CardResult_Wait);
    SetActiveIf(field3D, false);
    SetActiveIf(cardGetCanvas, false);
    SetActiveIf(skipRoot, false);
    SetActiveIf(root2D, true);
    SetActiveIf(resultCanvas, true);
    SetActiveIf(resultEffectFront, IsShown(resultRawFront));
    SetActiveIf(resultEffectBack, IsShown(resultRawBack));
    SetActiveIf(cardEffectFront, false);
    SetActiveIf(cardEffectBack, false);
    for (const CardItem& card : resultCards)
        card.SetAlpha(0);

    for (const CardItem& card : resultCards) {
        // After skipping all, this screen can come up early, with pictures still loading. Every
        // slot is waited for, so no card appears empty.
        while (card.IsCardLoading())
            co_await NextFrame();
    }
    while (isFadeRunning)
        co_await NextFrame();

    // The cards are moved into place before the white fades away.
    CalCardPos();
    FadeWhiteIn(CorridorFadeSeconds);
    for (const CameraMoveCtrl& move : camMoveList)
        if (move.cutScene)
            move.cutScene->GetGameObject()->SetActive(false);
    SetActiveIf(cutSceneCardGet ? cutSceneCardGet->GetGameObject() : Ref<GameObject>(), false);
    if (cutSceneResult) {
        cutSceneResult->GetGameObject()->SetActive(true);
        cutSceneResult->SetRunningTime(0);
        cutSceneResult->Play();
    }
    isCardResultRun = cutSceneResult != nullptr;
    SetStep(Step::CardResult_Main);
    co_await NextFrame();
}

void GachaMain::CalCardPos() const
{
    const std::optional<std::vector<Vector2>> positions = Rules::CardPositions(static_cast<int>(gachaList.size()));
    if (!positions)
        return;
    // Bounded by both lengths. With no positions given, as for more than ten cards, the function
    // has returned above and the slots stay where the scene has them.
    for (int index = 0; index < static_cast<int>(positions->size()) && index < ResultSlotCount; ++index) {
        if (resultSlots[index])
            resultSlots[index]->SetLocalPosition(Vector3((*positions)[index], 0));
    }
}

// Like the card's button, the first press ends a running cutscene and a later one moves on. The
// flag is cleared by CutSceneFinishResult.
void GachaMain::_OnCardResultEnd()
{
    if (isCardResultRun) {
        if (cutSceneResult)
            cutSceneResult->Skip();
        // The sound otherwise comes from the cutscene's own event, so a skip asks for it here.
        PlaySE_Result();
        return;
    }
    // The step test drops presses that come before the screen is ready, and repeated ones after
    // Overlap_Ready is set.
    if (step == Step::CardResult_Main)
        SetStep(Step::Overlap_Ready);
}

} // namespace VQX::Menu
