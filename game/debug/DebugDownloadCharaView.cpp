/*
 * Drives the downloading overlay from three number inputs and two buttons. OnCreate ties the
 * inputs to three int fields, which _reload turns into character ids when it opens the overlay.
 * Both button tasks first close an overlay that is shown: _reload asks once and waits, while
 * _return repeats the request until the overlay is gone and then switches back to the scene jump
 * menu.
 */
#include "game/debug/DebugDownloadCharaView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/InputField.h"
#include "game/core/define/Display.h"
#include "game/core/util/FindOrAdd.h"
#include "game/debug/DebugControls.h"
#include "game/debug/DebugSceneJumpMenu.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Dbg {

VQX_COMPONENT(DebugDownloadCharaView, "VQX.Dbg.DebugDownloadCharaView");

namespace {

constexpr float ReturnFadeSeconds = 0.1f;
// Over the overlay, so that the inputs stay in reach while it is shown.
constexpr int CanvasOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_DOWNLOADING + 10;

} // namespace

std::string DebugDownloadCharaView::CharacterIdOf(int number)
{
    // Zero is a valid number: 7 gives OVRA_0007, 12345 gives OVRA_12345, and -1 gives the empty
    // text.
    return number >= 0 ? fmt::format("OVRA_{:04}", number) : "";
}

void DebugDownloadCharaView::OnCreate()
{
    DebugRoot::OnCreate();
    const Ref<GameObject> canvas = Find("Canvas_debugDownloadCharaView");
    SetCanvasOrder(canvas->GetComponent<Canvas>(), CanvasOrder);

    return_Button = FindOrAdd<ButtonController>(canvas, "ReturnButton");
    reload_Button = FindOrAdd<ButtonController>(canvas, "ReloadButton");
    const Ref<DebugDownloadCharaView> self = this;
    const auto starter = [self](Task (DebugDownloadCharaView::*step)()) {
        // The callback tests its Ref before use, so a push starts nothing once that Ref has gone
        // null.
        return [self, step](const std::string&, const std::string&) {
            if (self)
                self->Start((*self.*step)());
        };
    };
    if (return_Button)
        return_Button->SetPushCallback(starter(&DebugDownloadCharaView::_return));
    if (reload_Button)
        reload_Button->SetPushCallback(starter(&DebugDownloadCharaView::_reload));

    BindInput(charaNo00_InputField, "CharaNo00", &DebugDownloadCharaView::charaNo00);
    BindInput(charaNo01_InputField, "CharaNo01", &DebugDownloadCharaView::charaNo01);
    BindInput(charaNo02_InputField, "CharaNo02", &DebugDownloadCharaView::charaNo02);
}

void DebugDownloadCharaView::BindInput(Ref<InputField>& field, const char* path, int DebugDownloadCharaView::* number)
{
    field = FindOrAdd<InputField>(Find("Canvas_debugDownloadCharaView"), path);
    if (!field)
        return;
    // Set before the subscription below, so showing the stored number does not run the handler.
    // NoCharacter shows as an empty input.
    field->SetText(this->*number >= 0 ? std::to_string(this->*number) : "");
    field->valueChanged.Subscribe([self = Ref<DebugDownloadCharaView>(this), number](const std::string& text) {
        // Text that is no whole number, an emptied input included, stores -1, and _reload then
        // passes an empty id for that slot.
        if (self)
            (*self).*number = ParseTypedNumber(text).value_or(NoCharacter);
    });
}

Task DebugDownloadCharaView::_closeOverlay()
{
    if (!GameManager::IsDispDownLoadingUI())
        co_return;
    GameManager::CloseDownloadingUI();
    // _reload relies on this wait: it opens a new overlay only after the old one reports itself
    // gone.
    co_await WaitUntil([] { return !GameManager::IsDispDownLoadingUI(); });
}

// A reload that was waiting for the same close may open the overlay again in that frame, which forgets any earlier
// request to close it: so the way out asks until the overlay is really gone.
Task DebugDownloadCharaView::_closeOverlayForGood()
{
    while (GameManager::IsDispDownLoadingUI()) {
        GameManager::CloseDownloadingUI();
        // Without this suspension the loop would spin inside one frame and the overlay could not
        // finish closing.
        co_await NextFrame();
    }
}

Task DebugDownloadCharaView::_reload()
{
    co_await _closeOverlay();
    GameManager::DownloadingUISettings settings;
    settings.Clear();
    // Progress is a constant 0, as no download runs behind this overlay.
    settings.progressDelegate = [] { return 0.0f; };
    settings.isManualClose = true;
    settings.specifyCharacterID_00 = CharacterIdOf(charaNo00);
    settings.specifyCharacterID_01 = CharacterIdOf(charaNo01);
    settings.specifyCharacterID_02 = CharacterIdOf(charaNo02);
    GameManager::DispDownloadingUI(std::move(settings));
}

Task DebugDownloadCharaView::_return()
{
    co_await _closeOverlayForGood();
    RequestChangeRootOption option;
    option.Clear();
    option.rootTag = DebugSceneJumpMenu::RootTagName;
    option.fadeOutTime = ReturnFadeSeconds;
    option.fadeInTime = ReturnFadeSeconds;
    RequestChangeRoot(std::move(option));
}

} // namespace VQX::Dbg
