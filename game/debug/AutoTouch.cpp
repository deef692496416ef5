/*
 * Runs the overlay that counts the repetitions of an automatic test run. SetAutoTouch creates the
 * overlay when there is none, then sets its count, action and visibility; AddAutoTouch counts one
 * repetition and, at the last, calls the action and resets the overlay. The overlay's button ends
 * the run early through the same action. The free functions all work on one shared reference, and
 * without an overlay the counts read 0.
 */
#include "game/debug/AutoTouch.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX {

VQX_COMPONENT(AutoTouch, "VQX.AutoTouch");

namespace {

// Over the touch effects, so that it catches every touch.
constexpr int CanvasOrder = GameDefine::RENDER_SORT_ORDER_TOUCH_EFFECT + 10;

PerRun<Ref<AutoTouch>> overlay;

} // namespace

Ref<AutoTouch> AutoTouch::Create()
{
    const Asset<Template> guard = Resources::Load<Template>(TemplateName);
    if (!guard)
        return nullptr;
    const Ref<GameObject> object = guard->Instantiate(GameManager::HubObject());
    const Ref<AutoTouch> touch = object->GetOrAddComponent<AutoTouch>();
    touch->Setup(object);
    return touch;
}

void AutoTouch::Setup(const Ref<GameObject>& object)
{
    autoText = object->Find<Text>("Text");
    object->Find<ButtonController>("Button")->SetPushCallback(
        [self = Ref<AutoTouch>(this)](const std::string&, const std::string&) {
            if (self)
                self->OnButton();
        });
    SetCanvasOrder(object->GetComponent<Canvas>(), CanvasOrder);
}

void AutoTouch::OnCreate()
{
    Init();
}

// The topGO check makes a second call harmless: without it, a later Init would hide an overlay
// that is already shown. SetActive and ChangeActive use topGO unchecked, so Init has to come
// before them.
void AutoTouch::Init()
{
    if (topGO)
        return;
    topGO = GetGameObject();
    topGO->SetActive(false);
}

void AutoTouch::SetCycle(int num)
{
    cycleNow = 0;
    cycleMax = num;
}

// A run may have no action, and calling an empty std::function would throw.
void AutoTouch::EndCall()
{
    if (action)
        action();
}

// With a maximum of 3, the calls return true, true, false, so the third repetition is the last. A
// maximum of 1 or 0 ends at the first call.
bool AutoTouch::CycleAdd()
{
    ++cycleNow;
    return cycleNow < cycleMax;
}

void AutoTouch::SetActive(bool isOn)
{
    topGO->SetActive(isOn);
}

bool AutoTouch::IsDispWindow() const
{
    return topGO && topGO->IsActiveSelf();
}

void AutoTouch::ChangeActive()
{
    if (topGO->IsActiveInHierarchy())
        Close();
    else
        _openImpl();
}

void AutoTouch::Close()
{
    SetActive(false);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::CloseWindow, SoundManager::CH_SE);
}

void AutoTouch::OnPushClose(const std::string&, const std::string&)
{
    Close();
}

void AutoTouch::_openImpl()
{
    SetActive(true);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::OpenWindow, SoundManager::CH_SE);
}

void AutoTouch::OnButton()
{
    EndCall();
    Close();
}

// Rewrites the text at every update from the shared overlay's counts. The first number is the
// repetitions finished, so a run of 3 starts at "0 / 3".
void AutoTouch::OnUpdate()
{
    if (autoText)
        autoText->SetText(fmt::format("{} / {} オート中……", GameManager::GetNowCircle(), GameManager::GetMaxCircle()));
}

} // namespace VQX

namespace VQX::GameManager {

Ref<AutoTouch> autoTouch()
{
    return *overlay;
}

void SetAutoTouch(bool flag, int num, AutoTouch::Action action)
{
    // A failed creation leaves the reference empty, so the next call tries again. The action
    // passed to the failed call is dropped without being called.
    if (!*overlay)
        *overlay = AutoTouch::Create();
    const Ref<AutoTouch> touch = *overlay;
    if (!touch)
        return;
    touch->SetCycle(num);
    touch->SetAction(std::move(action));
    touch->SetActive(flag);
}

void AddAutoTouch()
{
    const Ref<AutoTouch> touch = *overlay;
    // CycleAdd comes last because it changes the count: a missing or hidden overlay returns before
    // anything is counted.
    if (!touch || !touch->IsDispWindow() || touch->CycleAdd())
        return;
    touch->EndCall();
    SetAutoTouch(false, 0, {});
}

int GetNowCircle()
{
    const Ref<AutoTouch> touch = *overlay;
    return touch ? touch->GetNowCycle() : 0;
}

int GetMaxCircle()
{
    const Ref<AutoTouch> touch = *overlay;
    return touch ? touch->GetMaxCycle() : 0;
}

} // namespace VQX::GameManager
