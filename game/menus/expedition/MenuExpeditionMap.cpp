/*
 * Builds the map's place buttons from the scene, hands the map to a pinch controller with its size
 * and scale limits, and pans it to a selected place. The set-up in Awake runs once, whether
 * OnCreate or GetButton reaches it first. After that, each late update compares the labels with
 * the fixed view and sets their alpha, which IsLabelShown reads back.
 */
#include "game/menus/expedition/MenuExpeditionMap.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gestures/PinchTouchScaleController.h"
#include "game/ui/toolkit/layout/Resolution.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionMap, "VQX.Menu.MenuExpeditionMap");

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_main/anim_main/Asset_areaButtons";
// The part of the screen where the map is seen, clear of the header and the title plate; it does not move.
constexpr const char* ViewPath = "anchor_main/View";

// Edges that touch count as inside. With an outer span of 0 to 100, an inner span of 60 to 100
// passes and one of 60 to 101 fails; both axes must pass.
bool Encloses(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

} // namespace

void MenuExpeditionMap::OnCreate()
{
    Awake();
}

void MenuExpeditionMap::Awake()
{
    if (isAwake)
        return;
    // Set before the work begins, so a nested or later call returns at once and the buttons are
    // not listed twice.
    isAwake = true;
    MenuScene::OnCreate();
    // The children's order in the scene fixes the index that GetButton and SetSelectMap use.
    for (const Ref<GameObject>& place : Find(ButtonsPath)->Children()) {
        AreaButton& button = btnList.emplace_back();
        button.topGO = place;
        button.selectGO = place->Find("anim_Select_map");
        button.btnCtrl = place->Find<ButtonController>("Button_map00");
        button.labelGroup = button.btnCtrl->GetGameObject()->GetOrAddComponent<CanvasGroup>();
        button.selectGO->SetActive(false);
    }
    if (const Ref<GameObject> viewObject = Find(ViewPath))
        view = viewObject->GetComponent<RectTransform>();
    const Ref<GameObject> main = Find(MainPath);
    pinchController = main->AddComponent<PinchTouchScaleController>();
    pinchController->SetUpMap({.content = main->GetTransform(),
                               .moveRectSizeMax = {MAP_SIZE_X, MAP_SIZE_Y},
                               .scalePower = MAP_PINCH_SCALE_POWER,
                               .scaleMin = MAP_SCALE_MIN,
                               .scaleMax = MAP_SCALE_MAX,
                               .defaultScale = MAP_SCALE_DEFAULT});
    pinchController->IsWheelZoom = true;
    for (const AreaButton& button : btnList)
        pinchController->RegistChildButton(button.btnCtrl);
}

void MenuExpeditionMap::OnLateUpdate()
{
    MenuScene::OnLateUpdate();
    ShowLabelsInView();
}

// A label that reaches under the header or past the screen's edge is hidden and takes no touch; its place's flag
// stays, as part of the map.
void MenuExpeditionMap::ShowLabelsInView()
{
    if (!view)
        return;
    // The label's bounds are taken in the view's own space, so the comparison holds however the
    // map is panned or scaled.
    const Rect seen = view->GetRect();
    for (const AreaButton& button : btnList) {
        const Ref<RectTransform> label = button.btnCtrl->GetGameObject()->GetComponent<RectTransform>();
        const bool isInView = label && Encloses(seen, label->BoundsIn(*view));
        button.labelGroup->SetAlpha(isInView ? 1.0f : 0.0f);
        button.labelGroup->SetBlocksRaycasts(isInView);
    }
}

bool MenuExpeditionMap::IsLabelShown(int index) const
{
    return index >= 0 && index < ButtonNum() && btnList[index].labelGroup->Alpha() > 0;
}

Ref<ButtonController> MenuExpeditionMap::GetButton(int index)
{
    Awake();
    return index >= 0 && index < ButtonNum() ? btnList[index].btnCtrl : Ref<ButtonController>();
}

void MenuExpeditionMap::SetSelectMap(int index)
{
    // With -1 no index matches, so all marks go out, and the pan below returns without moving the
    // map.
    for (int k = 0; k < ButtonNum(); ++k)
        btnList[k].selectGO->SetActive(k == index);
    Start(MovePosition_Coroutine(index, SelectPanSeconds));
}

Task MenuExpeditionMap::MovePosition_Coroutine(int index, float time)
{
    if (!pinchController || index < 0 || index >= ButtonNum())
        co_return;
    // A place at (300, -200) gives a target of (120, 200): the position negated, then shifted
    // right by 420.
    const Vector2 place = btnList[index].topGO->GetTransform()->LocalPosition();
    co_await pinchController->MovePositionAnim(PanTarget(place), time);
}

} // namespace VQX::Menu
