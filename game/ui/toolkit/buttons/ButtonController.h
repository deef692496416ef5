#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/PointerEvent.h"
#include "game/Prelude.h"
#include "game/resources/sound/SoundDefine.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {

class ImageAssetController;
class TextController;

// The push button of every screen: an unseen graphic that turns pointer events into presses, clicks, holds, drags and
// swipes. Its look is its animator's, and its labels are the TextControllers directly below its first child. While it
// is pressed it holds the game's one-button lock.
class ButtonController : public Graphic,
                         public RaycastFilter,
                         public PressHandler,
                         public HoverHandler,
                         public DragHandler {
public:
    enum class EAnimationType { None = -1, Stay, Highlighted, Pressed, Disabled };

    // Every callback gets the button's label, so that one handler can serve many buttons. Positions are screen pixels.
    using PushCallback = std::function<void(const std::string& text, const std::string& label)>;
    using DownStartCallback = std::function<void(const std::string& label)>;
    using DowningCallback = DownStartCallback;
    using DownEndCallback = DownStartCallback;
    using HoldStartCallback = DownStartCallback;
    using HoldingCallback = DownStartCallback;
    using HoldEndCallback = DownStartCallback;
    using DragStartCallback = std::function<void(const std::string& label, Vector2 position)>;
    using DragingCallback = std::function<void(const std::string& label, Vector2 before, Vector2 position)>;
    using DragEndCallback = DragStartCallback;
    using SwipeCallback = std::function<void(const std::string& label, Vector2 direction, Vector2 start, Vector2 end)>;

    static constexpr float DEFAULT_HOLD_START_TIME = 0.5f;

    // While `isBusy` answers true, no button takes a press. The menu root sets it, for its changes of screen.
    static void SetBusyTest(std::function<bool()> isBusy);

    void Set(std::string text, std::string newLabel, PushCallback callback);
    void SetText(std::string text);
    // Sets the label on the object of that name.
    void SetText(std::string_view name, std::string text);
    std::string GetText(int index = 0);
    // Takes all active labels on and below the first child, in place of the direct ones.
    void ResetDeepTextComponent();

    const std::string& Label() const { return label; }
    const std::string& GetLabel() const { return label; }
    void SetLabel(std::string newLabel) { label = std::move(newLabel); }

    // A change shows in the next frame unless it is forced. A disabled button lets pointers through.
    bool IsEnable() const { return isEnable; }
    void SetEnable(bool enable, bool isForceRefresh = false);
    bool IsSelect() const { return isSelect; }
    void SetSelect(bool select, bool isForceRefresh = false);
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible, bool lateUpdate = false);
    // Every refresh gives the object this state again, so hide a button here and not through its object.
    bool IsButtonActive() const { return isActive; }
    void SetActive(bool active);

    // Looks disabled, and still clicks.
    bool IsSurfaceDisable() const { return isSurfaceDisable; }
    void SetSurfaceDisable(bool looksDisabled);
    bool IsSurfaceDisablePlaySE() const { return isSurfaceDisablePlaySE; }
    void SetSurfaceDisablePlaySE(bool plays) { isSurfaceDisablePlaySE = plays; }
    // Without it a press shows and is reported, but never clicks.
    bool IsPushEnable() const { return isPushEnable; }
    void SetPushEnable(bool clicks) { isPushEnable = clicks; }

    // A click plays the bank's cue, by number or with -1 by name; without a bank, the common sound.
    SoundDefine::ESECommonUI PushCmnSEType() const { return pushCmnSEType; }
    void SetPushCmnSEType(SoundDefine::ESECommonUI sound) { pushCmnSEType = sound; }
    void SetPushSEBankName(std::string bankName) { pushSEBankName = std::move(bankName); }
    void SetPushSECueID(int cue) { pushSECueID = cue; }
    void SetPushSECueID_Str(std::string cueName) { pushSECueID_Str = std::move(cueName); }

    // Without a push callback a release does nothing at all. The second one is the tutorial's.
    void SetPushCallback(PushCallback callback) { callbacks.pushCallback = std::move(callback); }
    void SetPushCallbackEx(PushCallback callback) { callbacks.pushCallbackEx = std::move(callback); }
    void SetDownStartCallback(DownStartCallback callback) { callbacks.downStartCallback = std::move(callback); }
    void SetDowningCallback(DowningCallback callback) { callbacks.downingCallback = std::move(callback); }
    void SetDownEndCallback(DownEndCallback callback) { callbacks.downEndCallback = std::move(callback); }
    // With this one set, a hold uses the press up: its release does not click.
    void SetHoldStartCallback(HoldStartCallback callback) { callbacks.holdStartCallback = std::move(callback); }
    void SetHoldingCallback(HoldingCallback callback) { callbacks.holdingCallback = std::move(callback); }
    void SetHoldEndCallback(HoldEndCallback callback) { callbacks.holdEndCallback = std::move(callback); }
    void SetDragStartCallback(DragStartCallback callback) { callbacks.dragStartCallback = std::move(callback); }
    void SetDragingCallback(DragingCallback callback) { callbacks.dragingCallback = std::move(callback); }
    void SetDragEndCallback(DragEndCallback callback) { callbacks.dragEndCallback = std::move(callback); }
    void SetSwipeCallback(SwipeCallback callback) { callbacks.swipeCallback = std::move(callback); }
    // Forgets all callbacks and frees the lock.
    void InitCallBack();

    float HoldStartTime() const { return holdStartTime; }
    void SetHoldStartTime(float seconds);
    float SwipeDecideLength() const { return swipeDecideLength; }
    void SetSwipeDecideLength(float pixels);

    bool IsDown() const { return isDown; }
    bool IsHold() const { return isHold; }
    bool IsMove() const { return isMove; }
    bool IsDrag() const { return isDrag; }
    // Whether the press is still armed: the pointer has not left the button.
    bool IsPointerPush() const { return isPointerPush; }

    // A click without a touch, as for the back key.
    void CallPushClick();
    // Drops the press without telling anybody, and frees the lock.
    void ResetButton();

    // Hands the button's drags on to a component that is a DragHandler, such as a scroll view. A button with such a
    // parent does not click at the end of a drag.
    void RegistScrollControll(Ref<Component> parent);
    void UnRegistScrollControll(Ref<Component> parent);
    void AddParentBeginDragHandler(Ref<Component> parent);
    void AddParentDragHandler(Ref<Component> parent);
    void AddParentEndDragHandler(Ref<Component> parent);
    void RemoveParentBeginDragHandler(Ref<Component> parent);
    void RemoveParentDragHandler(Ref<Component> parent);
    void RemoveParentEndDragHandler(Ref<Component> parent);

    Ref<Animator> GetAnimator();
    // While blocked, the button leaves its animator to its owner.
    bool IsBlockButtonAnim() const { return isBlockButtonAnim; }
    void SetBlockButtonAnim(bool blocks);
    // Plays a look and, once its clip is over, that of `returnType`. Without `overwrite` it lets a pending return go
    // first. False when there is no animator to address.
    bool _changeAnim(EAnimationType type, bool selected, bool overwrite, EAnimationType returnType);
    // Sets the trigger of the unselected look, past every check.
    void playAnimForce(EAnimationType type);

    void ListFields(Fields& fields) override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) override;
    bool TakesPress() const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPopulateMesh(VertexList& /*vertices*/) override {}

private:
    using Parents = std::vector<Ref<Component>>;

    struct Callbacks {
        PushCallback pushCallback;
        PushCallback pushCallbackEx;
        DownStartCallback downStartCallback;
        DowningCallback downingCallback;
        DownEndCallback downEndCallback;
        HoldStartCallback holdStartCallback;
        HoldingCallback holdingCallback;
        HoldEndCallback holdEndCallback;
        DragStartCallback dragStartCallback;
        DragingCallback dragingCallback;
        DragEndCallback dragEndCallback;
        SwipeCallback swipeCallback;
    };

    void _init();
    void RequestRefresh(bool atOnce);
    void _refreshActive();
    void ShowRestLook();
    Task _returnAnim(float seconds, EAnimationType returnType);

    void _startHold();
    void _pointerClickImpl();
    void PlayClickSound() const;
    void EndPress();
    void AbandonPress();
    bool HasDragParent() const;

    SoundDefine::ESECommonUI pushCmnSEType = SoundDefine::ESECommonUI::TapButton;
    std::string pushSEBankName;
    int pushSECueID = -1;
    std::string pushSECueID_Str;
    // Its picture's hit mask limits where the button can be hit.
    Ref<ImageAssetController> raycastFilterImageAssetController;
    std::string label;
    Callbacks callbacks;

    bool isSelect = false;
    bool isSurfaceDisable = false;
    bool isSurfaceDisablePlaySE = false;
    bool isPushEnable = true;
    bool isEnable = true;
    bool isVisible = true;
    bool isActive = true;
    bool isBlockButtonAnim = false;
    bool isInit = false;
    bool isRequestRefreshActive = false;

    std::vector<Ref<TextController>> textList;
    Ref<Animator> animator;
    Ref<CanvasGroup> canvasGroup;
    TaskHandle nowAnimCorutine;

    float holdStartTime = DEFAULT_HOLD_START_TIME;
    float swipeDecideLength = 0;
    float downCurrentTime = 0;
    bool isDown = false;
    bool isHold = false;
    bool isMove = false;
    bool isDrag = false;
    bool isPointerPush = false;
    Vector2 dragStartPos{};
    Vector2 beforeDragingPos{};

    Parents parentBeginDragHandlerList;
    Parents parentDragHandlerList;
    Parents parentEndDragHandlerList;
};

} // namespace VQX
