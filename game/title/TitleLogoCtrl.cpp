/*
 * Collects the logos found under the anchor, has the viewer show them once, and then requests the
 * main title scene. `_step` carries this from `OnCreate` through `_procView` to `OnUpdate`, which
 * acts on two of the _Ready steps.
 */
#include "game/title/TitleLogoCtrl.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/title/TitleSceneCtrl.h"

namespace VQX::Title {

VQX_COMPONENT(TitleLogoCtrl, "VQX.Title.TitleLogoCtrl");

void TitleLogoCtrl::OnCreate()
{
    MenuScene::OnCreate();
    _step = EStep::StartUp;

    top_GO->Find("anchor_white_board")->SetActive(true);
    const Ref<GameObject> logo_Anchor = top_GO->Find("anchor_logo");
    for (const Ref<GameObject>& child : logo_Anchor->Children()) {
        if (const Ref<CanvasGroup> logo = child->GetComponent<CanvasGroup>())
            logoViewer.RegisterImage(logo);
    }
    logo_Anchor->SetActive(true);

    _step = EStep::View_Ready;
}

void TitleLogoCtrl::OnUpdate()
{
    if (_step == EStep::View_Ready) {
        // The task leaves View_Ready first of all, or later updates would start it again.
        Start(_procView());
    } else if (_step == EStep::NextScene_Ready) {
        TitleSceneCtrl::Instance()->RequestChangeScene(ETitleSceneType::Main);
        _step = EStep::NextScene_Main;
    }
}

Task TitleLogoCtrl::_procView()
{
    _step = EStep::View_Main;
    co_await logoViewer.StartView();
    _step = EStep::NextScene_Ready;
}

} // namespace VQX::Title
