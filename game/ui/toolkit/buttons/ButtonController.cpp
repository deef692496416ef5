/*
 * Follows a press from pointer down to release through a few flags, and derives callbacks,
 * animator triggers and the click sound from them. OnPointerDown arms the press and takes the
 * shared input lock, OnUpdate times the hold, and OnPointerUp clicks if the press is still armed
 * before EndPress clears the flags and frees the lock. The setters for state store a flag and
 * request a refresh, which runs at once or in the next OnUpdate and abandons a press when the
 * button stops taking input. Handlers may hide or destroy the button, so the order of flags, lock
 * and callbacks matters throughout.
 */
#include "game/ui/toolkit/buttons/ButtonController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Time.h"
#include "game/core/run/InputLock.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(ButtonController, "VQX.ButtonController");

namespace {

using EAnimationType = ButtonController::EAnimationType;

// A swipe must cover the button's width divided by this.
constexpr float DefaultSwipeDivisor = 2;
// The pixels that a pointer may stray before it no longer holds.
constexpr float MoveThreshold = 30;
// How long a look with an empty clip lasts.
constexpr float DefaultReturnSeconds = 0.1f;

// In the order of EAnimationType.
constexpr std::array Triggers = {"Normal", "Highlighted", "Pressed", "Disabled"};
constexpr std::array SelectedTriggers = {"Selected", "Selected_Highlighted", "Selected_Pressed", "Selected_Disabled"};

// Shared by all buttons; TakesPress treats an unset test as not busy.
PerRun<std::function<bool()>> busyTest;

const char* _getAnimName(EAnimationType type, bool selected)
{
    // The enum value is the index, so Pressed (2) gives "Pressed" or "Selected_Pressed". None is
    // -1 and would make at() throw, so callers rule it out first.
    return (selected ? SelectedTriggers : Triggers).at(static_cast<std::size_t>(type));
}

float TunedNumber(std::string_view textId, float standard)
{
    // A resident text can override the number; one that does not parse leaves the standard in
    // force.
    return Strings::ParseFloat(GameManager::FindResidentText(textId).value_or("")).value_or(standard);
}

// Finds the clip by the trigger's name, so a look gets a timed return only if its clip is named
// exactly like its trigger.
std::optional<float> ClipLength(const AnimatorController& controller, std::string_view name)
{
    for (const AnimatorController::ClipPointer& clip : controller.Clips()) {
        if (clip && clip->name == name)
            return clip->length;
    }
    return std::nullopt;
}

void AddOnce(std::vector<Ref<Component>>& parents, const Ref<Component>& parent)
{
    // Ignoring repeats keeps a parent registered twice from getting each drag twice, and lets a
    // single removal be enough.
    if (parent && std::ranges::find(parents, parent) == parents.end())
        parents.push_back(parent);
}

// The list is a copy, since a parent may recycle this very button.
void Forward(std::vector<Ref<Component>> parents, void (DragHandler::*hook)(PointerEvent&), PointerEvent& event)
{
    for (const Ref<Component>& parent : parents) {
        // A parent that is no DragHandler is passed over here, though it still counts for
        // HasDragParent.
        if (auto* handler = dynamic_cast<DragHandler*>(parent.Get()))
            (handler->*hook)(event);
    }
}

} // namespace

void ButtonController::SetBusyTest(std::function<bool()> isBusy)
{
    *busyTest = std::move(isBusy);
}

void ButtonController::Set(std::string text, std::string newLabel, PushCallback callback)
{
    SetText(std::move(text));
    SetLabel(std::move(newLabel));
    SetPushCallback(std::move(callback));
}

void ButtonController::SetText(std::string text)
{
    _init();
    if (!textList.empty())
        ExtTextController::SetText_Safe(textList.front(), std::move(text));
}

void ButtonController::SetText(std::string_view name, std::string text)
{
    _init();
    // The first label with a matching name wins; without a match nothing changes.
    const auto named =
        std::ranges::find_if(textList, [name](const auto& entry) { return entry && entry->Name() == name; });
    if (named != textList.end())
        (*named)->SetText(std::move(text));
}

std::string ButtonController::GetText(int index)
{
    _init();
    // A negative index, one past the end and an empty slot all give an empty string, so a click
    // can pass GetText() on even for a button without labels.
    const bool exists = index >= 0 && index < std::ssize(textList) && textList[index];
    return exists ? textList[index]->GetText() : "";
}

void ButtonController::ResetDeepTextComponent()
{
    _init();
    if (GetGameObject()->ChildCount() > 0)
        textList = GetGameObject()->Child(0)->GetComponentsInChildren<TextController>();
}

void ButtonController::SetEnable(bool enable, bool isForceRefresh)
{
    isEnable = enable;
    RequestRefresh(isForceRefresh);
}

void ButtonController::SetSelect(bool select, bool isForceRefresh)
{
    isSelect = select;
    RequestRefresh(isForceRefresh);
}

void ButtonController::SetVisible(bool visible, bool lateUpdate)
{
    isVisible = visible;
    // The flag is the reverse of the other setters': SetVisible(false) refreshes at once, while
    // SetEnable(false) waits for the next OnUpdate.
    RequestRefresh(!lateUpdate);
}

void ButtonController::SetActive(bool active)
{
    isActive = active;
    // Applied at once, since a switched-off object cannot be counted on to get the OnUpdate that a
    // delayed refresh needs.
    RequestRefresh(true);
}

void ButtonController::SetSurfaceDisable(bool looksDisabled)
{
    isSurfaceDisable = looksDisabled;
    RequestRefresh(false);
}

void ButtonController::InitCallBack()
{
    callbacks = {};
    GameManager::ReleaseInputBtn(this);
}

void ButtonController::SetHoldStartTime(float seconds)
{
    // Must come first: _init writes the tuned value into holdStartTime and, run later, would
    // overwrite the caller's. The same goes for SetSwipeDecideLength.
    _init();
    holdStartTime = seconds;
}

void ButtonController::SetSwipeDecideLength(float pixels)
{
    _init();
    swipeDecideLength = pixels;
}

void ButtonController::CallPushClick()
{
    if (!GameManager::SetInputBtn(this))
        return;
    const ScopeExit letGo([this] {
        // A button that its handler destroyed has let go already.
        if (IsAlive())
            GameManager::ReleaseInputBtn(this);
    });
    _pointerClickImpl();
}

void ButtonController::ResetButton()
{
    isDown = false;
    isMove = false;
    isDrag = false;
    isPointerPush = false;
    isHold = false;
    downCurrentTime = 0;
    GameManager::ReleaseInputBtn(this);
}

void ButtonController::RegistScrollControll(Ref<Component> parent)
{
    AddParentBeginDragHandler(parent);
    AddParentDragHandler(parent);
    AddParentEndDragHandler(parent);
}

void ButtonController::UnRegistScrollControll(Ref<Component> parent)
{
    RemoveParentBeginDragHandler(parent);
    RemoveParentDragHandler(parent);
    RemoveParentEndDragHandler(parent);
}

void ButtonController::AddParentBeginDragHandler(Ref<Component> parent)
{
    AddOnce(parentBeginDragHandlerList, parent);
}

void ButtonController::AddParentDragHandler(Ref<Component> parent)
{
    AddOnce(parentDragHandlerList, parent);
}

void ButtonController::AddParentEndDragHandler(Ref<Component> parent)
{
    AddOnce(parentEndDragHandlerList, parent);
}

void ButtonController::RemoveParentBeginDragHandler(Ref<Component> parent)
{
    std::erase(parentBeginDragHandlerList, parent);
}

void ButtonController::RemoveParentDragHandler(Ref<Component> parent)
{
    std::erase(parentDragHandlerList, parent);
}

void ButtonController::RemoveParentEndDragHandler(Ref<Component> parent)
{
    std::erase(parentEndDragHandlerList, parent);
}

Ref<Animator> ButtonController::GetAnimator()
{
    _init();
    return animator;
}

void ButtonController::SetBlockButtonAnim(bool blocks)
{
    isBlockButtonAnim = blocks;
    // Unblocking sets no look by itself; the next refresh or press does.
    if (!blocks)
        return;
    nowAnimCorutine.Stop();
    if (!GetAnimator())
        return;
    for (const char* trigger : Triggers)
        animator->ResetTrigger(trigger);
}

bool ButtonController::_changeAnim(EAnimationType type, bool selected, bool overwrite, EAnimationType returnType)
{
    // Also false for None and while blocked. GetAnimator runs _init, so `animator` can be used
    // directly after it.
    if (type == EAnimationType::None || isBlockButtonAnim || !GetAnimator() || !animator->Controller())
        return false;

    const char* name = _getAnimName(type, selected);
    // Without `overwrite`, a pending return holds the new trigger back, so a refresh just after a
    // click does not cut the Pressed look short.
    if (overwrite || !nowAnimCorutine) {
        nowAnimCorutine.Stop();
        if (IsActiveInHierarchy())
            animator->SetTrigger(name);
    }
    if (returnType == EAnimationType::None)
        return true;

    // The return is timed anew from the clip of the look asked for, even if its trigger was held
    // back. A Pressed clip of 0.25 s brings `returnType` after 0.25 s, and one of length 0 after
    // 0.1 s. Without a clip of that name, or on an inactive object, no return is scheduled.
    nowAnimCorutine.Stop();
    const std::optional<float> length = ClipLength(*animator->Controller(), name);
    if (length && IsActiveInHierarchy())
        nowAnimCorutine = Start(_returnAnim(*length > 0 ? *length : DefaultReturnSeconds, returnType));
    return true;
}

void ButtonController::playAnimForce(EAnimationType type)
{
    if (GetAnimator() && type != EAnimationType::None)
        animator->SetTrigger(_getAnimName(type, false));
}

void ButtonController::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    FIELDS(fields, pushCmnSEType, pushSEBankName, pushSECueID, pushSECueID_Str, raycastFilterImageAssetController);
    FIELDS(fields, label, isSelect, isSurfaceDisable, isPushEnable, isEnable, isVisible, isBlockButtonAnim);
}

bool ButtonController::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera)
{
    if (!raycastFilterImageAssetController)
        return true;
    const Asset<ResourceImage> image = raycastFilterImageAssetController->ActiveImageAsset();
    const Ref<RectTransform> rect = raycastFilterImageAssetController->GetComponent<RectTransform>();
    // Without a picture, a mask or a rectangle there is nothing to test against, so the filter
    // lets the point pass.
    if (!image || image->alphaBitMap.IsEmpty() || !rect)
        return true;

    const std::optional<Vector2> point = rect->ScreenToLocal(screenPoint, camera);
    // An empty rectangle has to be refused here, because its size is the divisor below.
    if (!point || rect->GetRect().IsEmpty())
        return false;
    // The local point is measured from the pivot, so adding the pivot gives coordinates from 0 to
    // 1. With pivot (0.5, 0.5) and size 200 by 100, the point (50, -25) becomes (0.75, 0.25).
    const Vector2 uv = rect->Pivot() + *point / rect->Size();
    return image->alphaBitMap.IsFlagBilinear(uv.x, uv.y);
}

bool ButtonController::TakesPress() const
{
    if (!isEnable || !isVisible || GameManager::IsLoadingScene())
        return false;
    const bool isMenuBusy = *busyTest && (*busyTest)();
    return !isMenuBusy && !GameManager::IsUseInputBtn(const_cast<ButtonController*>(this));
}

void ButtonController::OnPointerDown(PointerEvent& event)
{
    if (!TakesPress())
        return;
    // Another down while the button is already down moves the start point, but is neither reported
    // nor lit again.
    if (!isDown) {
        CallIfSet(callbacks.downStartCallback, label);
        // The handler may have hidden the button, which then gets no release.
        if (!IsActiveAndEnabled())
            return;
        if (!isSurfaceDisable)
            _changeAnim(EAnimationType::Highlighted, isSelect, true, EAnimationType::None);
    }
    dragStartPos = event.position;
    beforeDragingPos = event.position;
    // Flags and lock are set only after the handler has run, so the early return above leaves
    // nothing to undo.
    isDown = true;
    isMove = false;
    isPointerPush = true;
    GameManager::SetInputBtn(this);
}

void ButtonController::OnPointerUp(PointerEvent&)
{
    // Read before EndPress clears the flags. A hold with its own start callback has already
    // dropped isDown, so its release is not armed.
    const bool isArmed = isDown && isPointerPush;
    // A click that does not happen must not leave the button lit; one that does plays over this.
    ShowRestLook();
    // A handler that fails must still let go of the lock, or every other button would refuse its presses.
    const ScopeExit letGo([this] { EndPress(); });
    // The click runs before EndPress because _pointerClickImpl still needs isPointerPush.
    if (isArmed)
        _pointerClickImpl();
}

void ButtonController::OnPointerExit(PointerEvent&)
{
    if (isDown && isPointerPush)
        ShowRestLook();
    // Only disarms the press: isDown and the lock stay until the release, which then reports the
    // down end without a click.
    isPointerPush = false;
}

void ButtonController::OnBeginDrag(PointerEvent& event)
{
    Forward(parentBeginDragHandlerList, &DragHandler::OnBeginDrag, event);
    // The exchange reports the start once per drag, and only for a button that is down.
    if (isDown && !std::exchange(isDrag, true))
        CallIfSet(callbacks.dragStartCallback, label, event.position);
}

void ButtonController::OnDrag(PointerEvent& event)
{
    if (!isDrag)
        return;
    Forward(parentDragHandlerList, &DragHandler::OnDrag, event);
    CallIfSet(callbacks.dragingCallback, label, beforeDragingPos, event.position);
    beforeDragingPos = event.position;
    // Stays set once the pointer has strayed, even if it comes back. A move from (0, 0) to (18,
    // 24) is exactly 30 pixels and counts.
    isMove = isMove || glm::distance(dragStartPos, event.position) >= MoveThreshold;
}

void ButtonController::OnEndDrag(PointerEvent& event)
{
    // Parents get the end even when isDrag is already false, as after a hold that used the press
    // up; otherwise a scroll view that got the begin could be left dragging.
    Forward(parentEndDragHandlerList, &DragHandler::OnEndDrag, event);
    if (isDrag)
        CallIfSet(callbacks.dragEndCallback, label, event.position);

    const Vector2 way = event.position - dragStartPos;
    // Measures the straight line from start to end, not the path. With a decide length of 100, a
    // drag from (0, 0) to (60, 80) just counts and reports the direction (0.6, 0.8). The test for
    // zero avoids a division by zero when the decide length is 0.
    if (const float length = glm::length(way); length >= swipeDecideLength)
        CallIfSet(callbacks.swipeCallback, label, length > 0 ? way / length : way, dragStartPos, event.position);
    isDrag = false;
}

void ButtonController::OnCreate()
{
    _init();
}

void ButtonController::OnEnable()
{
    Graphic::OnEnable();
    // Looks asked for while the object was inactive set no trigger, so the current one is applied
    // again.
    isRequestRefreshActive = true;
}

void ButtonController::OnUpdate()
{
    // The flag is cleared before the refresh, so a request that a handler makes during it is kept
    // for the next frame.
    if (std::exchange(isRequestRefreshActive, false))
        _refreshActive();

    if (isDown && isPointerPush) {
        // Unscaled time lets a hold run its course while game time is slowed or stopped.
        downCurrentTime += Time::UnscaledDelta();
        if (downCurrentTime >= holdStartTime)
            _startHold();
        CallIfSet(callbacks.downingCallback, label);
    }
    if (isHold)
        CallIfSet(callbacks.holdingCallback, label);
}

void ButtonController::OnDisable()
{
    Graphic::OnDisable();
    AbandonPress();
    // EndPress leaves isDrag alone, so it has to be cleared here.
    isDrag = false;
}

void ButtonController::OnDestroy()
{
    // A destroyed button must not keep the lock, or the others would go on refusing presses.
    InitCallBack();
}

void ButtonController::_init()
{
    // The flag is set before the work, so the nested _init call from ResetDeepTextComponent below
    // returns at once.
    if (std::exchange(isInit, true))
        return;
    const Ref<GameObject> owner = GetGameObject();
    const Ref<RectTransform> rect = owner->GetOrAddComponent<RectTransform>();

    holdStartTime = TunedNumber("BUTTON_LONG_PRESS", DEFAULT_HOLD_START_TIME);
    // The tuned text is a divisor, not a length, so a larger number shortens the swipe. A width of
    // 300 at scale 0.5 with the default of 2 gives 75 pixels.
    swipeDecideLength =
        rect->SizeDelta().x * rect->LossyScale().x / TunedNumber("SWIP_DECIDE_LENGTH", DefaultSwipeDivisor);

    canvasGroup = owner->GetOrAddComponent<CanvasGroup>();
    canvasGroup->SetBlocksRaycasts(true);
    SetRaycastTarget(true);
    if (const Ref<Button> stockButton = GetComponent<Button>())
        stockButton->DestroyComponent();
    animator = GetComponent<Animator>();

    if (owner->ChildCount() == 0)
        return;
    for (const Ref<GameObject>& child : owner->Child(0)->Children()) {
        if (const Ref<TextController> text = child->GetComponent<TextController>())
            textList.push_back(text);
    }
    // A dialog's button carries its label on the plate inside its look, one step further down.
    if (textList.empty())
        ResetDeepTextComponent();
}

void ButtonController::RequestRefresh(bool atOnce)
{
    if (atOnce)
        _refreshActive();
    else
        isRequestRefreshActive = true;
}

void ButtonController::_refreshActive()
{
    _init();
    GetGameObject()->SetActive(isActive);
    const bool takesInput = isActive && isVisible && isEnable;
    if (!takesInput)
        AbandonPress();
    // AbandonPress runs callbacks, and one of them may have destroyed the button.
    if (!isActive || !IsAlive())
        return;

    canvasGroup->SetAlpha(isVisible ? 1 : 0);
    canvasGroup->SetBlocksRaycasts(takesInput);
    SetRaycastTarget(takesInput);
    if (!isVisible)
        return;
    // A disabled look replaces whatever is playing; the normal look is asked for without
    // `overwrite` and so respects a pending return.
    if (!isEnable || isSurfaceDisable)
        ShowRestLook();
    else
        _changeAnim(EAnimationType::Stay, isSelect, false, EAnimationType::Stay);
}

void ButtonController::ShowRestLook()
{
    const bool looksDisabled = isSurfaceDisable || !isEnable;
    _changeAnim(looksDisabled ? EAnimationType::Disabled : EAnimationType::Stay, isSelect, true, EAnimationType::None);
}

Task ButtonController::_returnAnim(float seconds, EAnimationType returnType)
{
    co_await WaitSeconds(seconds);
    // Overwriting stops the handle of this very task, so no work should be added after this call.
    _changeAnim(returnType, isSelect, true, EAnimationType::None);
}

void ButtonController::_startHold()
{
    // OnUpdate calls this in each frame past the hold time, and isHold limits it to one start. A
    // pointer that has strayed too far or left the button starts no hold.
    if (isHold || isMove || !isPointerPush)
        return;
    isHold = true;
    // Without a start callback isDown stays set, so the release after a long press still clicks.
    if (!callbacks.holdStartCallback)
        return;
    // Dropping isDown ends the downing calls and keeps the release from clicking or reporting a
    // down end. It happens before the callback, so a handler that hides the button finds the flags
    // settled.
    isDown = false;
    isDrag = false;
    CallIfSet(callbacks.holdStartCallback, label);
}

void ButtonController::_pointerClickImpl()
{
    // With a drag parent, a drag or a pointer that has left the button cancels the click; without
    // one, a drag that ends on the button still clicks.
    if (HasDragParent() && (isDrag || !isPointerPush))
        return;
    // pushCallbackEx alone is not enough: it runs only beside a pushCallback.
    if (!isPushEnable || !callbacks.pushCallback || GameManager::IsUseInputBtn(this))
        return;

    if (!isSurfaceDisable)
        _changeAnim(EAnimationType::Pressed, isSelect, true,
                    isEnable ? EAnimationType::Stay : EAnimationType::Disabled);
    PlayClickSound();

    // Copies, since a handler may give the button another label.
    CallIfSet(callbacks.pushCallback, GetText(), std::string(label));
    // Text and label are read again, so this handler sees what the first one changed.
    CallIfSet(callbacks.pushCallbackEx, GetText(), std::string(label));
}

void ButtonController::PlayClickSound() const
{
    constexpr int BankChannel = 0;
    if (pushSEBankName.empty()) {
        // None makes a button without a bank silent.
        if (pushCmnSEType != SoundDefine::ESECommonUI::None)
            SoundManager::PlaySECmnUI(pushCmnSEType);
    } else if (pushSECueID != -1) {
        SoundManager::PlaySound(pushSEBankName, pushSECueID, BankChannel);
    } else {
        SoundManager::PlaySound(pushSEBankName, pushSECueID_Str, BankChannel);
    }
}

// The flags fall first, since a handler that hides the button comes back here.
void ButtonController::EndPress()
{
    const bool wasDown = std::exchange(isDown, false);
    // The exchange stands on the left so that isHold falls even when the pointer has moved. A
    // moved hold ends without its callback.
    const bool wasHeldStill = std::exchange(isHold, false) && !isMove;
    isMove = false;
    isPointerPush = false;
    downCurrentTime = 0;

    if (wasDown)
        CallIfSet(callbacks.downEndCallback, label);
    // The handler above may have destroyed the button, in which case OnDestroy has freed the lock.
    if (IsAlive())
        GameManager::ReleaseInputBtn(this);
    if (wasHeldStill)
        CallIfSet(callbacks.holdEndCallback, label);
}

// A button that stops taking input gets no release that it could wait for.
void ButtonController::AbandonPress()
{
    // CallPushClick takes the lock without setting isDown, so the lock's owner is tested as well
    // as the flags.
    if (isDown || isHold || GameManager::InputBtnCtrl() == Ref<Component>(this))
        EndPress();
}

bool ButtonController::HasDragParent() const
{
    return !parentBeginDragHandlerList.empty() || !parentDragHandlerList.empty() || !parentEndDragHandlerList.empty();
}

} // namespace VQX
