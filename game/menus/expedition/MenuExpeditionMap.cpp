#include "game/menus/expedition/MenuExpeditionMap.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gestures/PinchTouchScaleController.h"
#include "game/ui/toolkit/layout/Resolution.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionMap, "VQX.Menu.MenuExpeditionMap");

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_main/anim_main/Asset_areaButtons";

} // namespace

void MenuExpeditionMap::OnCreate()
{
    Awake();
}

void MenuExpeditionMap::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    MenuScene::OnCreate();
    for (const Ref<GameObject>& place : Find(ButtonsPath)->Children()) {
        AreaButton& button = btnList.emplace_back();
        button.topGO = place;
        button.selectGO = place->Find("anim_Select_map");
        button.btnCtrl = place->Find<ButtonController>("Button_map00");
        button.selectGO->SetActive(false);
    }
    const Ref<GameObject> main = Find(MainPath);
    pinchController = main->AddComponent<PinchTouchScaleController>();
    pinchController->SetContentTrans(main->GetTransform());
    pinchController->SetMoveRectSizeMax({MAP_SIZE_X, MAP_SIZE_Y});
    pinchController->SetScalePower(MAP_PINCH_SCALE_POWER);
    pinchController->SetScaleMin(MAP_SCALE_MIN);
    pinchController->SetScaleMax(MAP_SCALE_MAX);
    pinchController->SetDefaultScale(MAP_SCALE_DEFAULT);
    pinchController->GetRectTransform()->SetSizeDelta(
        {static_cast<float>(GameManager::SetupScreenWidth()), static_cast<float>(GameManager::SetupScreenHeight())});
    pinchController->SetRaycastTarget(true);
    pinchController->IsSmooth = true;
    pinchController->IsWheelZoom = true;
    for (const AreaButton& button : btnList)
        pinchController->RegistChildButton(button.btnCtrl);
}

Ref<ButtonController> MenuExpeditionMap::GetButton(int index)
{
    Awake();
    return index >= 0 && index < ButtonNum() ? btnList[index].btnCtrl : Ref<ButtonController>();
}

void MenuExpeditionMap::SetSelectMap(int index)
{
    for (int k = 0; k < ButtonNum(); ++k)
        btnList[k].selectGO->SetActive(k == index);
    Start(MovePosition_Coroutine(index, SelectPanSeconds));
}

Task MenuExpeditionMap::MovePosition_Coroutine(int index, float time)
{
    if (!pinchController || index < 0 || index >= ButtonNum())
        co_return;
    const Vector2 place = btnList[index].topGO->GetTransform()->LocalPosition();
    co_await pinchController->MovePositionAnim(PanTarget(place), time);
}

} // namespace VQX::Menu
