/*
 * Declares the screen that presents a gacha draw, together with the scene objects it drives and
 * the state its steps share. Tasks started from OnUpdate, cutscene events and button handlers work
 * on the same fields, so step, effSkip and the running flags decide which of them may act.
 * GachaDraw makes the choices for a card, and this class keeps the latest in field and applies it
 * to the corridor. The arrays are indexed by the enumerations of GachaDraw, so their order has to
 * match.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/base/Outcome.h"
#include "engine/scene/Transform.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/gacha/UserGachaSack.h"
#include "game/menus/gacha/draw/GachaDrawRules.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
class AnimatorController;
class Camera;
class CanvasGroup;
class Cutscene;
class Image;
class Material;
class RawImage;
class Scene;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UISupportCard2;
class UIUnitCard2;
} // namespace VQX

namespace VQX::Menu {

class SysCmnItemListWithCommentDialogWindow;
class SysCmnOverlapItemDialogWindow;

// Presents one gacha draw in 3D: for every card a walk down a corridor to its door, then the card with its light, then
// all cards together, then the windows that report what the draw brought; and back to the gacha list on the drawn
// group, or to the title. See docs/gacha-draw.md.
class GachaMain : public MenuScene, public AnimationEventReceiver {
public:
    using CorridorType = GachaDraw::CorridorType;
    using FloorColor = GachaDraw::FloorColor;
    using CameraMoveType = GachaDraw::CameraMoveType;
    using DoorEffectColor = GachaDraw::DoorEffectColor;
    using ProbabilityObject = GachaDraw::ProbabilityObject;
    using CardGetLightEffect = GachaDraw::CardGetLightEffect;

    // A Ready step asks OnUpdate to begin something, and the Main or Wait step after it means that
    // it is under way. The value 2 is not used, so Corridor_Skip is 4 and Num is 17 for 16 named
    // steps; Num is not their count.
    enum class Step {
        None = 0,
        Corridor_Ready = 1,
        Corridor_Main = 3,
        Corridor_Skip,
        Corridor_SkipAll,
        CardGet_Ready,
        CardGet_Main,
        CardResult_Ready,
        CardResult_Wait,
        CardResult_Main,
        Overlap_Ready,
        Overlap_Main,
        End_Ready,
        End,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        Num
    };

    // StartUp loads each corridor by its scene and bundle names, PlaceCorridors finds it again by
    // the scene name, and CleanUp unloads it by both. The two names of a corridor belong together.
    static constexpr const char* GachaBgNoonSceneName = "bgGacha";
    static constexpr const char* GachaBgNoonBundleName = "menu/gacha/animation/scene-bg-gacha-anim";
    static constexpr const char* GachaBgNightSceneName = "bgGacha_A";
    static constexpr const char* GachaBgNightBundleName = "menu/gacha/animation/scene-bg-gacha-anim-nigth";
    // Names the bank, and through SoundDefine::CreateBundleName also the bundle that holds it.
    static constexpr const char* SE_BankName = "SE_GACHA";

    // One camera move: the cutscene that plays it and the controller that moves the camera root.
    struct CameraMoveCtrl {
        // May be null. CorridorRoutine then treats the walk as finished at once.
        Ref<Cutscene> cutScene;
        Asset<AnimatorController> animCtrl;
    };

    // One corridor scene.
    struct BgObject {
        static constexpr const char* MatParamNameColorBlue = "_index_color1";
        static constexpr const char* MatParamNameColorGreen = "_index_color2";

        // SetUpField looks for the door below this object, and leaves the door actor unbound when
        // it is null.
        Ref<GameObject> bgGO;
        // Made the active scene while its corridor is shown.
        Ref<Scene> scene;
        Ref<Camera> bgCamera;
        Asset<Material> bgMaterial;

        static BgObject Of(Ref<Scene> scene);
        // Const, like the other methods here, because it changes the objects referred to and not
        // the references themselves.
        void SetMaterialColor(FloorColor color) const;
        void SetCameraParent(Transform& cameraRoot) const;
        void SetActive(bool isActive) const;
    };

    // One card on a canvas.
    struct CardItem {
        Ref<GameObject> topGO;
        Ref<UIUnitCard2> unitCard;
        Ref<UISupportCard2> supCard;
        Ref<GameObject> textUnitNameGO;
        Ref<GameObject> textSupNameGO;
        Ref<TextController> textUnitName;
        Ref<TextController> textSupName;
        Ref<CanvasGroup> canvasGroup;

        static CardItem Of(GameObject& top);
        // Null stands for no card: PrepareResultSlots passes it for slots beyond the end of the
        // list.
        void SetData(const std::shared_ptr<UserPresentData>& present, Ref<RawImage> frameEffect = {}) const;
        // Polled once a frame by CardGetRoutine and CardResultRoutine, which keep the screen
        // covered until it turns false.
        bool IsCardLoading() const;
        void SetAlpha(float alpha) const;
    };

    Task StartUp(SceneArgs inArg) override;
    Task CleanUp(SceneArgs inArg) override;
    bool OnAnimationEvent(const AnimationEvent& event) override;

    Step GetStep() const { return step; }
    Ref<Cutscene> CurrentScene() const;
    // Holds the defaults until the first walk has been set up, and after that the choices for the
    // latest corridor.
    const GachaDraw::Field& ShownField() const { return field; }
    // Counts up as cards are left, so after the last one it equals the length of the list and is
    // no longer a valid index into it.
    int ResultShowIndex() const { return resultShowIndex; }
    bool IsSkipReady() const { return isSkipReady; }
    const std::string& ReturnGachaGroupMasterID() const { return returnGachaGroupMasterID; }
    // May be longer than the draw itself, as presents of more than one are repeated at the end.
    const RecordList<UserPresentData>& GachaList() const { return gachaList; }
    const std::vector<std::string>& CardBundleNames() const { return cardBundleNameList; }
    // Every cue that the screen has played, in order.
    const std::vector<std::string>& PlayedCues() const { return playedCues; }

    // Called by the cutscenes' events.
    void PlaySE_DoorOpen();
    void PlaySE_DoorFlash();
    void PlaySE_Pemmo();
    void PlaySE_Result();
    void SetFade(Color color);
    void FadeIn(float time);
    void FadeOut(float time);
    void FadeWhiteIn(float time);
    void FadeWhiteOut(float time);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void ListFields(Fields& fields) override;

private:
    void FindParts();
    void FindCardGetParts(GameObject& twoD);
    void FindResultParts(GameObject& twoD);
    void FindFieldParts(GameObject& threeD);
    void BindActors();

    // The start-up's steps.
    void HideForStart();
    Task LoadWindows();
    // Reports failure through contactResult, not through the task, so the caller has to look there
    // after awaiting it.
    Task LoadCorridor(std::string sceneName, std::string bundleName);
    // After a failed load: the step that returns to the title.
    bool LeavesOnError();
    void PlaceCorridors();
    // A Task carries no value of its own here, so isRead brings the answer back. The same pattern
    // serves the other tasks with an Outcome parameter.
    Task ReadStartArgument(SceneArgs inArg, Outcome<bool> isRead);
    Task RegisterSound();
    void ReadDraw(const UserGachaSack& sack);
    Task LoadCardBundles();
    // Must run after ReadDraw, whose list it spreads over the slots.
    void PrepareResultSlots();
    Task ReadRecordedDraw(std::string name, Outcome<UserGachaSack> sack);

    // Every change of step in the show goes through here, and OnUpdate reacts to it in its next
    // run.
    void SetStep(Step newStep);
    void SetUpField(const UserPresentData& present);
    void ShowOnly(std::span<const Ref<GameObject>> objects, int index) const;

    Task CorridorRoutine();
    Task CardGetRoutine();
    void ShowCardGetCanvas();
    void StartCardGetAnimation();
    void SetCardGetSoundAndLight(const std::shared_ptr<UserPresentData>& present);
    void PlayCardGetCutscene();
    Task CardResultRoutine();
    Task OverlapRoutine();
    Task RunResultWindows(Outcome<bool> success);
    Task ShowConvertedRewards(RecordList<UserRewardData> converted);
    Task RunLimitBreaks(std::vector<UserRewardData::UnitLimitBreakInfo> limitBreaks, Outcome<bool> success);
    Task ConfirmBonusItems();
    Task RunPanelSheet(std::shared_ptr<UserGachaData> gacha, Outcome<bool> success);
    Task WarnSupportOverLimit();
    Task ShowCostumes(std::vector<std::string> costumes);
    void SceneEnd();

    void CutSceneFinish();
    void CutSceneFinishCardGet();
    void CutSceneFinishResult();
    void _OnSkip();
    void _OnSkipAll();
    // Also called by CardGetRoutine after a skipped walk, not only by the button.
    void _OnCardGetNext();
    void _CutSceneCardGetNext();
    void _OnCardResultEnd();
    void CalCardPos() const;
    void PlayCue(int soundID);
    int ShownRarity() const;

    void StartFade(Color target, float time);
    Task FadeRoutine(Color target, float time);
    void ApplyFade(Color color);

    // The tables, read only.
    const GachaDraw::Tables& tables = GachaDraw::PresentationTables();

    // Indexed by CameraMoveType. SetUpField leaves only the chosen move's cutscene active.
    std::array<CameraMoveCtrl, static_cast<int>(CameraMoveType::Num)> camMoveList;
    Ref<Cutscene> cutSceneCardGet;
    Ref<Cutscene> cutSceneResult;
    // The scene that was active before this screen, made active again in CleanUp.
    Ref<Scene> oldActiveScene;
    // Index into camMoveList for the current walk; it must not change between subscribing to that
    // cutscene and its end.
    int camMoveindex = 0;
    Ref<SysCmnOverlapItemDialogWindow> overlapWindow;
    Ref<SysCmnItemListWithCommentDialogWindow> costumeListWindow;
    GachaDraw::Field field;
    // The entry of gachaList being shown. It is raised when a card is left, not when the next one
    // appears.
    int resultShowIndex = 0;
    RecordList<UserPresentData> gachaList;
    UserGachaSack gachaSack;
    std::string returnGachaGroupMasterID;
    // Filled by PlaceCorridors and used only while hasCorridors is true.
    std::array<BgObject, static_cast<int>(CorridorType::Num)> bgObjList;
    Step step = Step::None;
    Step oldStep = Step::None;
    // Set by both skip buttons. It keeps the end of the walk from choosing a step, and after a
    // single skip makes CardGetRoutine jump to the finished card.
    bool effSkip = false;
    // True only between the end of the corridor's fade-in and the end of the walk or the first
    // skip.
    bool isSkipReady = false;
    // The main camera's state before this screen switched it off, put back in OnDestroy.
    bool mainCamEnable = false;
    // While true, a press on Next ends the cutscene instead of moving on. isCardResultRun does the
    // same for the result screen.
    bool isCardGetRun = false;
    bool isCardResultRun = false;
    bool isPlaySEResult = false;
    // The routines wait for this to turn false before they start a fade of their own.
    bool isFadeRunning = false;
    bool isBankRegistered = false;
    bool hasCorridors = false;
    // One entry for each load that was begun, repeats included, so that CleanUp unloads each as
    // often as it was loaded.
    std::vector<std::string> cardBundleNameList;
    Color fadeColor = Color::Clear();
    // The latest load error of the start-up. HideForStart clears it and LeavesOnError acts on it.
    ContactResult contactResult;
    std::vector<std::string> playedCues;
    // The controllers of the camera moves, in the order of CameraMoveType: the scene gives them.
    std::vector<Asset<AnimatorController>> cameraMoveControllers;
    // Belongs to the current walk's cutscene and is replaced with every card, unlike the two
    // below, which OnDestroy gives up.
    Subscription moveFinished{};
    Subscription cardGetFinished{};
    Subscription resultFinished{};

    // The scene's parts.
    Ref<GameObject> field3D;
    Ref<GameObject> root2D;
    Ref<Camera> camera2D;
    Ref<GameObject> preview;
    Ref<Image> fadeImage;
    Ref<GameObject> skipRoot;
    Ref<ButtonController> skipButton;
    Ref<ButtonController> skipAllButton;
    Ref<GameObject> camera3D;
    Ref<GameObject> cameraRoot;
    Ref<Animator> cameraRootAnimator;

    Ref<GameObject> cardGetCanvas;
    Ref<GameObject> cardGetRawFront;
    Ref<GameObject> cardGetRawBack;
    Ref<ButtonController> cardGetNextButton;
    Ref<CanvasGroup> cardGetNextGroup;
    Ref<Animator> cardGetAnimator;
    CardItem cardGetItem;
    Ref<CanvasGroup> cardGetEffect1;
    Ref<CanvasGroup> cardGetEffect2;
    Ref<CanvasGroup> cardGetOperation;
    Ref<GameObject> cardEffectFront;
    Ref<GameObject> cardEffectBack;
    // Indexed by CardGetLightEffect. The front and back sets always show the same light.
    std::array<Ref<GameObject>, static_cast<int>(CardGetLightEffect::Num)> lightFront;
    std::array<Ref<GameObject>, static_cast<int>(CardGetLightEffect::Num)> lightBack;

    Ref<GameObject> resultCanvas;
    Ref<ButtonController> resultEndButton;
    Ref<GameObject> resultOperation;
    Ref<GameObject> resultRawFront;
    Ref<GameObject> resultRawBack;
    Ref<GameObject> resultEffectFront;
    Ref<GameObject> resultEffectBack;
    Ref<RawImage> frameEffectImage;
    // One more than the ten cards that CardPositions can place; from eleven on, the cards stand
    // where the scene has the slots. Entries beyond the eleventh get no slot.
    static constexpr int ResultSlotCount = 11;
    std::array<Ref<Transform>, ResultSlotCount> resultSlots;
    std::array<CardItem, ResultSlotCount> resultCards;

    // Sized by None and not by Num, so it has the four real props, and choosing None hides them
    // all.
    std::array<Ref<GameObject>, static_cast<int>(ProbabilityObject::None)> props;
    Ref<GameObject> pemmoHolder;
    std::array<Ref<GameObject>, static_cast<int>(DoorEffectColor::Num)> doorEffects;
};

} // namespace VQX::Menu
