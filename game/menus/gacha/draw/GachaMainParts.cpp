// The draw screen's scene parts: the corridors, the cards, and where the screen finds them.
#include "game/menus/gacha/draw/GachaMainParts.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sequencer/Cutscene.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/gacha/draw/GachaMain.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using namespace GachaMainParts;
namespace Rules = GachaDraw;

// On creation the screen looks up its objects by name and path, hooks up its buttons, hands the
// cutscenes their actors and subscribes to the end of two of them. FindParts leads and has to
// collect the field, card and result parts before BindActors, which passes those same references
// on. BgObject wraps a corridor scene with its camera and floor material, and CardItem wraps one
// card that can show either a unit or a support. Much of what is looked up may be absent, so a
// null reference commonly means that the step is skipped.
constexpr const char* CorridorMeshPath = "Map_ostrel_merge/SM_G_Corridor01";
constexpr const char* ScreenActor = "Screen";
constexpr const char* CameraRootActor = "CameraRoot";
constexpr const char* CardGetNextActor = "CardGetNext";
constexpr const char* ResultActor = "Result";
constexpr const char* PemmoActor = "Pemmo";
constexpr const char* UnitCategoryText = "メイン";
constexpr const char* SupportCategoryText = "サポート";
// The quaternion (0, −180, 0, 0), normalised: a half turn about the vertical.
constexpr Quaternion HalfTurnAboutY{0, 0, -1, 0}; // w, x, y, z

// Indexed by CameraMoveType, so the order must follow that enum; the names also complete the
// cutscenes' object names.
constexpr std::array CameraMoveNames = {"Bronze", "Silver", "Gold", "SilverSU", "GoldSU", "BronzeGold", "SilverGold"};
// Indexed by both DoorEffectColor and CardGetLightEffect, so a change of order in either enum has
// to be matched here and in the other.
constexpr std::array EffectColorNames = {"White", "Gold", "Rainbow"};
// Indexed by ProbabilityObject, for the values before None. The last path lies under Prop/PEMMO,
// the holder that FindFieldParts switches off, so that prop is visible only while its holder is
// active too.
constexpr std::array PropPaths = {"Prop/SM_G_Bridcage01", "Prop/SM_G_Drawer01", "Prop/SM_G_Picture01",
                                  "Prop/PEMMO/MDL_PEMMO_0000"};

} // namespace

// Roots are searched in scene order, so a name used twice resolves to the earlier root's object.
// An empty reference means that no root has it.
Ref<GameObject> GachaMainParts::FindInScene(const Scene& scene, std::string_view name)
{
    for (const Ref<GameObject>& root : scene.Roots()) {
        if (const Ref<GameObject> found = root->FindDeep(name))
            return found;
    }
    return {};
}

// --- Corridors and cards ---------------------------------------------------------------------------------------------

GachaMain::BgObject GachaMain::BgObject::Of(Ref<Scene> scene)
{
    // Filled step by step: without a scene or a "bg" object the remaining references stay null,
    // and the methods below then do nothing with them.
    BgObject corridor;
    corridor.scene = scene;
    if (!scene)
        return corridor;
    corridor.bgGO = FindInScene(*scene, "bg");
    if (!corridor.bgGO)
        return corridor;
    corridor.bgCamera = corridor.bgGO->Find<Camera>("Camera");
    if (const Ref<MeshRenderer> mesh = corridor.bgGO->Find<MeshRenderer>(CorridorMeshPath)) {
        for (const Asset<Material>& material : mesh->Materials()) {
            // Only the first material with the blue property is kept, so SetMaterialColor
            // recolours that one alone.
            if (material && material->HasProperty(MatParamNameColorBlue)) {
                corridor.bgMaterial = material;
                break;
            }
        }
    }
    return corridor;
}

// The floor colour is a pair of switches, blue and green, with red as both off. Both are written
// each time, so that going from blue (1, 0) to green (0, 1) also clears the blue one. Other values
// leave the material as it was.
void GachaMain::BgObject::SetMaterialColor(FloorColor color) const
{
    if (!bgMaterial)
        return;
    const auto set = [this](int blue, int green) {
        bgMaterial->SetInt(MatParamNameColorBlue, blue);
        bgMaterial->SetInt(MatParamNameColorGreen, green);
    };
    switch (color) {
    case FloorColor::Red:
        set(0, 0);
        break;
    case FloorColor::Blue:
        set(1, 0);
        break;
    case FloorColor::Green:
        set(0, 1);
        break;
    default:
        break;
    }
}

void GachaMain::BgObject::SetCameraParent(Transform& cameraRoot) const
{
    if (!bgCamera)
        return;
    // The parent comes first, because the local position, scale and rotation set below are
    // relative to it. From here on the camera no longer hangs under the corridor.
    bgCamera->GetGameObject()->SetParent(cameraRoot.GetGameObject());
    Transform& camera = *bgCamera->GetTransform();
    camera.SetLocalPosition(Vector3(0));
    camera.SetLocalScale(Vector3(1));
    camera.SetLocalRotation(HalfTurnAboutY);
}

// The camera is switched on its own because SetCameraParent may have moved it out from under bgGO,
// where hiding the corridor would no longer reach it.
void GachaMain::BgObject::SetActive(bool isActive) const
{
    SetActiveIf(bgGO, isActive);
    if (bgCamera)
        bgCamera->GetGameObject()->SetActive(isActive);
}

// Children that are not found leave their references null, and SetData skips those. The card
// components and the CanvasGroup are added where they are lacking; the group sits on the top
// object, so SetAlpha fades the card as a whole.
GachaMain::CardItem GachaMain::CardItem::Of(GameObject& top)
{
    CardItem item;
    item.topGO = Ref<GameObject>(&top);
    if (const Ref<GameObject> unit = top.Find("Asset_mainCard_new"))
        item.unitCard = unit->GetOrAddComponent<UIUnitCard2>();
    if (const Ref<GameObject> support = top.Find("Asset_supportCard_new 1"))
        item.supCard = support->GetOrAddComponent<UISupportCard2>();
    if (const Ref<GameObject> category = top.Find("Group_Category")) {
        item.textUnitNameGO = category->Find("Asset_Main");
        item.textSupNameGO = category->Find("Asset_Support");
        item.textUnitName = category->Find<TextController>("Asset_Main/Image_TextBase/Text");
        item.textSupName = category->Find<TextController>("Asset_Support/Image_TextBase/Text");
    }
    item.canvasGroup = top.GetOrAddComponent<CanvasGroup>();
    return item;
}

// Shows the present as a unit or a support card. A null present, or one that is neither kind,
// hides the whole item; null also returns early, leaving the texts and cards inside untouched.
void GachaMain::CardItem::SetData(const std::shared_ptr<UserPresentData>& present, Ref<RawImage> frameEffect) const
{
    if (!present) {
        SetActiveIf(topGO, false);
        return;
    }
    const bool isUnit = Rules::IsUnitCard(*present);
    const bool isSupport = Rules::IsSupportCard(*present);
    SetActiveIf(topGO, isUnit || isSupport);
    // These active flags also tell IsCardLoading which of the two cards to ask.
    if (unitCard)
        unitCard->GetGameObject()->SetActive(isUnit);
    if (supCard)
        supCard->GetGameObject()->SetActive(isSupport);
    if (isUnit && unitCard) {
        // Without a master record the card stays active but receives no new data.
        if (const auto master = GameManager::GetMasterData_UnitCard(present->PresentContent()))
            unitCard->SetData(master, frameEffect);
    }
    if (isSupport && supCard) {
        if (const auto master = GameManager::GetMasterData_Support(present->PresentContent()))
            supCard->SetData(master, frameEffect);
    }
    SetActiveIf(textUnitNameGO, isUnit);
    SetActiveIf(textSupNameGO, isSupport);
    if (isUnit && textUnitName)
        textUnitName->SetText(UnitCategoryText);
    if (isSupport && textSupName)
        textSupName->SetText(SupportCategoryText);
}

// Goes by the cards' own active flags, as SetData left them, and asks the unit card first. With
// neither card active there is nothing to wait for, so the answer is false.
bool GachaMain::CardItem::IsCardLoading() const
{
    if (unitCard && unitCard->GetGameObject()->IsActiveSelf())
        return unitCard->IsCardLoading();
    if (supCard && supCard->GetGameObject()->IsActiveSelf())
        return supCard->IsCardLoading();
    return false;
}

void GachaMain::CardItem::SetAlpha(float alpha) const
{
    SetAlphaIf(canvasGroup, alpha);
}

// --- Finding the scene's parts ---------------------------------------------------------------------------------------

void GachaMain::OnCreate()
{
    MenuScene::OnCreate();
    FindParts();
}

void GachaMain::FindParts()
{
    const Ref<Scene> scene = GetGameObject()->GetScene();
    field3D = FindInScene(*scene, "3D");
    root2D = FindInScene(*scene, "2D");
    preview = FindInScene(*scene, "Preview");
    // Hidden at once, so that the preview does not show on the draw screen.
    SetActiveIf(preview, false);
    fadeImage = Find<Image>("Fade/ImgFade");
    skipRoot = Find("Skip");
    skipButton = Find<ButtonController>("Skip/ButtonTap");
    skipAllButton = Find<ButtonController>("Skip/ButtonSkip");
    for (const auto& [button, handler] :
         {std::pair{skipButton, &GachaMain::_OnSkip}, std::pair{skipAllButton, &GachaMain::_OnSkipAll}}) {
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        button->SetPushCallback(Bind(this, handler));
    }
    if (field3D)
        FindFieldParts(*field3D);
    if (root2D) {
        // Found before the loop below, which gives this camera to the canvases, inactive ones
        // included, so that one switched on later already has it.
        camera2D = root2D->Find<Camera>("Camera_Card");
        // The cards draw over the corridor and under the screen's own layer and the windows.
        for (const Ref<Canvas>& canvas : root2D->GetComponentsInChildren<Canvas>(Inactive::Include))
            canvas->SetWorldCamera(camera2D);
        FindCardGetParts(*root2D);
        FindResultParts(*root2D);
    }
    if (const Ref<GameObject> cutScenes = FindInScene(*scene, "CutScene")) {
        cutSceneCardGet = cutScenes->Find<Cutscene>("Cutscene_CardGet");
        cutSceneResult = cutScenes->Find<Cutscene>("Cutscene_Result");
        // Index 3, for example, looks for "Cutscene_SilverSU". A name that is not found leaves a
        // null entry, which BindActors passes over.
        for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index)
            camMoveList[index].cutScene = cutScenes->Find<Cutscene>(fmt::format("Cutscene_{}", CameraMoveNames[index]));
    }
    // Has to follow the lookups above: it reads the cutscenes, the buttons, the result canvas, the
    // camera root and Pemmo's holder.
    BindActors();
    // The end of a cutscene is what calls the screen's next step, so the subscription is kept in a
    // member.
    if (cutSceneCardGet)
        cardGetFinished = cutSceneCardGet->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinishCardGet));
    if (cutSceneResult)
        resultFinished = cutSceneResult->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinishResult));
}

// The cutscenes act on the screen (whose methods their events call), the camera rig and the card canvases.
void GachaMain::BindActors()
{
    // The actor names are the keys by which a cutscene knows its objects, so they must match the
    // names used in the cutscenes themselves.
    for (const Ref<Cutscene>& cutscene : {cutSceneCardGet, cutSceneResult})
        if (cutscene)
            cutscene->SetActor(ScreenActor, GetGameObject());
    if (cutSceneCardGet && cardGetNextButton)
        cutSceneCardGet->SetActor(CardGetNextActor, cardGetNextButton->GetGameObject());
    // The actor is the animated child that also holds the card slots, not the canvas itself.
    if (cutSceneResult && resultCanvas)
        cutSceneResult->SetActor(ResultActor, resultCanvas->Find("anchor_main/anim_main_Result"));
    for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index) {
        // The controllers are paired with the moves by position; a list shorter than the enum
        // leaves the remaining moves without one. This comes before the cutscene check, so a move
        // without a cutscene still gets its controller.
        if (index < static_cast<int>(cameraMoveControllers.size()))
            camMoveList[index].animCtrl = cameraMoveControllers[index];
        if (!camMoveList[index].cutScene)
            continue;
        camMoveList[index].cutScene->SetActor(ScreenActor, GetGameObject());
        if (cameraRoot)
            camMoveList[index].cutScene->SetActor(CameraRootActor, cameraRoot);
        // Pemmo's holder stands only while a camera move plays; whether she is there is the prop's choice.
        if (pemmoHolder)
            camMoveList[index].cutScene->SetActor(PemmoActor, pemmoHolder);
    }
}

// Collects the camera rig, the props and the door effects. The 3D camera and Pemmo's holder are
// switched off here and stay so until something activates them.
void GachaMain::FindFieldParts(GameObject& threeD)
{
    camera3D = threeD.Find("CameraBase0/CameraAnim0/Camera");
    SetActiveIf(camera3D, false);
    cameraRoot = threeD.Find("CameraBase0/CameraAnim0");
    // The Animator goes on the rig above the camera, so an animation moves the camera through its
    // parent.
    if (cameraRoot)
        cameraRootAnimator = cameraRoot->GetOrAddComponent<Animator>();
    // None serves as the count here, so real props have to stand before it in the enum.
    for (int index = 0; index < IndexOf(ProbabilityObject::None); ++index)
        props[index] = threeD.Find(PropPaths[index]);
    pemmoHolder = threeD.Find("Prop/PEMMO");
    SetActiveIf(pemmoHolder, false);
    // Index 1 gives "Map_ostrel_merge/Effect/Gold".
    for (int index = 0; index < IndexOf(DoorEffectColor::Num); ++index)
        doorEffects[index] = threeD.Find(fmt::format("Map_ostrel_merge/Effect/{}", EffectColorNames[index]));
}

void GachaMain::FindCardGetParts(GameObject& twoD)
{
    cardGetCanvas = twoD.Find("Canvas_Gacha_Anim_Get");
    // Without this canvas the rest is not looked up, the light effects under the 2D root included.
    if (!cardGetCanvas)
        return;
    cardGetRawFront = cardGetCanvas->Find("RawImageFront");
    cardGetRawBack = cardGetCanvas->Find("RawImageBack");
    cardGetNextButton = cardGetCanvas->Find<ButtonController>("ButtonNext");
    if (cardGetNextButton) {
        cardGetNextButton->SetPushCallback(Bind(this, &GachaMain::_OnCardGetNext));
        // The button starts both disabled and invisible; the alpha alone would leave it enabled.
        cardGetNextButton->SetEnabled(false);
        cardGetNextGroup = cardGetNextButton->GetGameObject()->GetOrAddComponent<CanvasGroup>();
        cardGetNextGroup->SetAlpha(0);
    }
    const Ref<GameObject> main = cardGetCanvas->Find("anchor_main/anim_main");
    cardGetAnimator = main->GetComponent<Animator>();
    // Kept from running on its own until it is enabled.
    if (cardGetAnimator)
        cardGetAnimator->SetEnabled(false);
    cardGetItem = CardItem::Of(*main->Find("ReSize_CharacterCards"));
    cardGetItem.SetAlpha(0);
    cardGetEffect1 = main->Find("Image_Effect")->GetOrAddComponent<CanvasGroup>();
    cardGetEffect2 = main->Find("Image_Effect2")->GetOrAddComponent<CanvasGroup>();
    cardGetOperation = main->Find("Asset_Operation")->GetOrAddComponent<CanvasGroup>();
    cardEffectFront = twoD.Find("GetCardEffectFront");
    cardEffectBack = twoD.Find("GetCardEffectBack");
    for (int index = 0; index < IndexOf(CardGetLightEffect::Num); ++index) {
        // Front and back lights share one index, so a colour's two halves stay paired. A missing
        // parent gives an empty reference.
        lightFront[index] = cardEffectFront ? cardEffectFront->Find(EffectColorNames[index]) : Ref<GameObject>();
        lightBack[index] = cardEffectBack ? cardEffectBack->Find(EffectColorNames[index]) : Ref<GameObject>();
    }
}

// The effects and the frame image hang under the 2D root rather than the canvas, so they are
// looked up before the canvas check and are found even when it is missing.
void GachaMain::FindResultParts(GameObject& twoD)
{
    resultCanvas = twoD.Find("Canvas_Gacha_Anim_Result");
    resultEffectFront = twoD.Find("GetCardResEffectFront");
    resultEffectBack = twoD.Find("GetCardResEffectBack");
    frameEffectImage = twoD.Find<RawImage>("CardFrameEffect/RawImageFrameEffect");
    if (!resultCanvas)
        return;
    resultEndButton = resultCanvas->Find<ButtonController>("ButtonEnd");
    if (resultEndButton)
        resultEndButton->SetPushCallback(Bind(this, &GachaMain::_OnCardResultEnd));
    resultOperation = resultCanvas->Find("anchor_main/anim_main_Result/Asset_Operation");
    resultRawFront = resultCanvas->Find("RawImageFront");
    resultRawBack = resultCanvas->Find("RawImageBack");
    const Ref<GameObject> slots = resultCanvas->Find("anchor_main/anim_main_Result");
    // Slots are taken by child order under the same parent that holds Asset_Operation, so the
    // slots must be its first children. The loop stops at ResultSlotCount or at the last child,
    // whichever comes first.
    for (int index = 0; index < ResultSlotCount && index < slots->ChildCount(); ++index) {
        const Ref<GameObject> slot = slots->Child(index);
        resultSlots[index] = slot->GetTransform();
        // The card is the slot's first child. An empty slot still records its transform but keeps
        // a default CardItem.
        if (slot->ChildCount() > 0)
            resultCards[index] = CardItem::Of(*slot->Child(0));
    }
}

void GachaMain::ListFields(Fields& fields)
{
    MenuScene::ListFields(fields);
    // Lists the controllers among the object's fields; their order has to follow CameraMoveType,
    // because BindActors reads them by index.
    FIELDS(fields, cameraMoveControllers);
}

} // namespace VQX::Menu
