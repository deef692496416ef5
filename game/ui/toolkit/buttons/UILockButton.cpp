/*
 * Turns each push of a button into a flip of a flag, shown by the opacity of an icon. The push
 * goes through the same setter that other code can call, and the callback follows it.
 */
#include "game/ui/toolkit/buttons/UILockButton.h"

#include "game/core/util/FindOrAdd.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX {

VQX_COMPONENT(UILockButton, "VQX.UILockButton");

namespace {

constexpr float OpenAlpha = 0.4f;

} // namespace

void UILockButton::SetData(bool isLocked)
{
    Awake();
    isFlg = isLocked;
    if (const auto icon = FindOrAdd<ImageAssetController>(*this, "gfx/Image01"))
        icon->SetAlpha(isLocked ? 1 : OpenAlpha);
}

void UILockButton::SetChange(bool isLocked)
{
    SetData(isLocked);
    SoundManager::PlaySECmnUI(isLocked ? SoundDefine::ESECommonUI::LockOn : SoundDefine::ESECommonUI::LockOff);
}

void UILockButton::OnCreate()
{
    SetData(isFlg);
}

void UILockButton::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    const Ref<ButtonController> button = GetGameObject()->GetOrAddComponent<ButtonController>();
    // SetChange plays a sound of its own for locking and unlocking, so the button's common push
    // sound is turned off.
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    button->SetPushCallback(Bind(this, &UILockButton::OnPush));
}

void UILockButton::OnPush()
{
    SetChange(!isFlg);
    // Called after the flip, so the callback gets the new state and IsFlg agrees with it.
    CallIfSet(changeCallBack, isFlg);
}

} // namespace VQX
