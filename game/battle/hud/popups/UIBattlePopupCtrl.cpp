/*
 * Plays pop-ups from three pools cloned from templates in the pop-up scene, and lays them out each
 * frame. Create finds the canvas and runs Init, and CreateItems must then fill the pools before a
 * play request can succeed. A request takes the first idle pop-up of its pool and returns false
 * when there is none; nothing is queued or cut short. LateUpdateSelf then puts the playing pop-ups
 * over their targets, shifts them sideways into the panel, and last moves damage numbers apart
 * vertically.
 */
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/define/Display.h"
#include "game/ui/toolkit/CanvasOrder.h"

#include <algorithm>
#include <optional>
#include <span>

namespace VQX::Battle {

VQX_COMPONENT(UIBattlePopupCtrl, "VQX.Battle.UIBattlePopupCtrl");

Ref<UIBattlePopupCtrl> UIBattlePopupCtrl::Create(const Ref<Scene>& scene)
{
    if (!scene)
        return nullptr;
    Ref<UIBattlePopupCtrl> created;
    // Inactive canvases are searched too, so the first one found may be switched off, and it is
    // not switched on here. Later canvases are hidden whichever root they belong to.
    for (const Ref<GameObject>& root : scene->Roots())
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>(Inactive::Include)) {
            if (created) {
                canvas->GetGameObject()->SetActive(false);
                continue;
            }
            SetCanvasOrder(canvas, GameDefine::RENDER_SORT_ORDER_BTL_UPPER_POP);
            created = canvas->GetGameObject()->GetOrAddComponent<UIBattlePopupCtrl>();
            created->canvas = canvas;
            created->Init();
        }
    return created;
}

void UIBattlePopupCtrl::Init()
{
    // A second run would switch the templates off again, and by then a template may be the last
    // live item of a full pool.
    if (isInitialized)
        return;
    isInitialized = true;
    top = GetGameObject();
    damageTemplate = Find("panel/Asset_Damage");
    takeTemplate = Find("panel/Asset_Take");
    takeNumTemplate = Find("panel/Asset_TakeNum");
    for (const auto& templateObject : {damageTemplate, takeTemplate, takeNumTemplate})
        if (templateObject)
            templateObject->SetActive(false);
}

// At the cap the template itself is the last item, so that the full pool costs no hidden spare.
template <class Popup>
void UIBattlePopupCtrl::Grow(std::vector<Ref<Popup>>& pool, const Ref<GameObject>& templateObject, int count, int cap)
{
    // Without its template a pool stays empty, and requests to it find no idle pop-up.
    if (!templateObject)
        return;
    while (static_cast<int>(pool.size()) < count) {
        // For damage the cap is 5 * 8 = 40. Four units ask for 20 and get 20 clones, with the
        // template still hidden. A later call for eight units adds 19 clones and then takes the
        // template as the 40th. As counts never pass the cap, nothing is cloned from a template
        // that is already in use.
        const bool isLast = count == cap && static_cast<int>(pool.size()) == cap - 1;
        const Ref<GameObject> item = isLast ? templateObject : templateObject->Clone(templateObject->Parent());
        item->SetActive(true);
        const Ref<Popup> popup = item->template GetOrAddComponent<Popup>();
        popup->Init();
        pool.push_back(popup);
    }
}

void UIBattlePopupCtrl::CreateItems(int unitCount)
{
    // Limits the pools to eight units: a count of 10 still gives 40 damage, 104 effect and 16
    // number pop-ups. A smaller count than before leaves the pools as they are, since Grow only
    // adds.
    const int units = std::min(unitCount, UNITNUMMAX);
    Grow(damages, damageTemplate, DAMAGEMAX_PER_UNIT * units, DAMAGEMAX_PER_UNIT * UNITNUMMAX);
    Grow(takes, takeTemplate, TAKEMAX_PER_UNIT * units, TAKEMAX_PER_UNIT * UNITNUMMAX);
    Grow(takeNums, takeNumTemplate, TAKENUMMAX_PER_UNIT * units, TAKENUMMAX_PER_UNIT * UNITNUMMAX);
}

void UIBattlePopupCtrl::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

// Searches in pool order, so the pop-up found is not necessarily the one that has been idle
// longest.
template <class Popup>
Ref<Popup> UIBattlePopupCtrl::FirstIdle(const std::vector<Ref<Popup>>& pool)
{
    const auto idle = std::ranges::find_if(pool, [](const Ref<Popup>& popup) { return popup && !popup->IsPlaying(); });
    return idle == pool.end() ? nullptr : *idle;
}

bool UIBattlePopupCtrl::PlayDamage(int value, UIBattlePopup_Damage::EDamageSz size, int attribute, bool isCrit,
                                   bool isBreak, Ref<Transform> target, Vector3 offset, float delay)
{
    const auto popup = FirstIdle(damages);
    if (popup)
        popup->Play(value, attribute, size, isCrit, isBreak, target, offset, delay);
    return static_cast<bool>(popup);
}

bool UIBattlePopupCtrl::PlayHeal(int value, Ref<Transform> target, Vector3 offset, float delay)
{
    const auto popup = FirstIdle(takeNums);
    if (popup)
        popup->PlayHeal(value, target, offset, delay);
    return static_cast<bool>(popup);
}

bool UIBattlePopupCtrl::PlayActivateSkillEffect(EBtlEffectType effectType, int value, Ref<Transform> target,
                                                Vector3 offset, float delay, int arg)
{
    return PlayEffectOrNumber(effectType, value, std::move(target), offset, delay, arg,
                              &UIBattlePopup_TakeNum::PlayActivateNum, "PlayActivateSkillEffect");
}

bool UIBattlePopupCtrl::PlayTakeSkillEffect(EBtlEffectType effectType, Ref<Transform> target, Vector3 offset,
                                            float delay)
{
    // Refused before a pop-up is looked for, and without the warning that a busy pool gives.
    if (effectType == EBtlEffectType::Invalid)
        return false;
    if (const auto popup = FirstIdle(takes)) {
        popup->PlayTake(effectType, target, offset, delay);
        return true;
    }
    Log::Warning("PlayTakeSkillEffect: no work");
    return false;
}

bool UIBattlePopupCtrl::PlayTakeSkillEffectWithHeal(EBtlEffectType effectType, int value, Ref<Transform> target,
                                                    Vector3 offset, float delay, int arg)
{
    return PlayEffectOrNumber(effectType, value, std::move(target), offset, delay, arg,
                              &UIBattlePopup_TakeNum::PlayActivateNumWithHeal, "PlayTakeSkillEffectWithHeal");
}

// The value alone picks the pool, and there is no falling back to the other: a value of 120 fails
// when every number pop-up is playing, even if effect pop-ups are idle. `arg` is used only when
// the effect shows alone.
bool UIBattlePopupCtrl::PlayEffectOrNumber(EBtlEffectType effectType, int value, Ref<Transform> target, Vector3 offset,
                                           float delay, int arg, PlayNumber playNumber, const char* caller)
{
    if (value < 1) {
        if (const auto popup = FirstIdle(takes)) {
            popup->PlayActivate(effectType, target, offset, delay, arg);
            return true;
        }
    } else if (const auto popup = FirstIdle(takeNums)) {
        (popup.Get()->*playNumber)(effectType, value, target, offset, delay);
        return true;
    }
    Log::Warning("{}: no work", caller);
    return false;
}

bool UIBattlePopupCtrl::PlaySys(EBtlEffSysType type, Ref<Transform> target, Vector3 offset, float delay,
                                Vector2 offset2D)
{
    const auto popup = FirstIdle(takes);
    if (popup)
        popup->PlaySys(type, target, offset, delay, offset2D);
    return static_cast<bool>(popup);
}

bool UIBattlePopupCtrl::IsDisp() const
{
    // Asks IsPlaying and not IsShown, so a pop-up that plays while its object is inactive still
    // counts.
    const auto playing = [](const auto& pool) {
        return std::ranges::any_of(pool, [](const auto& popup) { return popup && popup->IsPlaying(); });
    };
    return playing(damages) || playing(takes) || playing(takeNums);
}

void UIBattlePopupCtrl::LateUpdateSelf()
{
    const auto follow = [](const auto& pool) {
        for (const auto& popup : pool)
            if (popup && popup->IsPlaying())
                popup->UpdatePostion();
    };
    // Following the target comes first because it sets the position anew and would undo the shifts
    // made below. The sideways shift comes before the vertical one, since it can change which
    // numbers overlap.
    follow(damages);
    follow(takes);
    follow(takeNums);
    KeepShownInside();
    KeepDamagesApart();
}

void UIBattlePopupCtrl::KeepShownInside()
{
    const std::optional<Rect> room = DamageRoom();
    if (!room)
        return;
    const auto keep = [&room](const auto& pool) {
        for (const auto& popup : pool)
            if (popup && popup->IsShown())
                popup->KeepInside(*room);
    };
    keep(damages);
    keep(takes);
    keep(takeNums);
}

namespace {

enum class Way { Up, Down };

// Moves the pop-up up or down its canvas past every one before it, over another target, that it would lie over.
void MoveClear(std::span<const Ref<UIBattlePopup_Damage>> before, UIBattlePopup_Damage& popup, Way way)
{
    // Each pass that moves it leaves it past one more of them.
    for (std::size_t pass = 0; pass < before.size(); ++pass) {
        bool isMoved = false;
        for (const Ref<UIBattlePopup_Damage>& other : before) {
            if (other->Target() == popup.Target())
                continue;
            // Read again for each neighbour, because the step before may have moved the pop-up.
            const Rect own = popup.Area();
            const Rect theirs = other->Area();
            if (own.Intersection(theirs).IsEmpty())
                continue;
            // Moves just far enough for the edges to meet. Going up, with their top at 50 and its
            // own bottom at 40, it rises by 10; going down, with their bottom at 20 and its own
            // top at 45, it drops by 25.
            popup.Raise(way == Way::Up ? theirs.Max().y - own.y : theirs.y - own.Max().y);
            isMoved = true;
        }
        // Clearing one number can push the pop-up onto another that was already checked in this
        // pass, so only a pass without a move proves it clear.
        if (!isMoved)
            return;
    }
}

// Sets the pop-up clear of those before it: above them, or where that would carry it past the top of the room,
// below them from its own place; where it fits neither way, at the top, over another rather than off the canvas. One
// that stands clear where its target puts it stays there, inside the room or not.
void PlaceApart(std::span<const Ref<UIBattlePopup_Damage>> before, UIBattlePopup_Damage& popup,
                const std::optional<Rect>& room)
{
    // The starting height, kept so that the way down can begin from the same place as the way up.
    const float own = popup.Area().y;
    MoveClear(before, popup, Way::Up);
    const Rect above = popup.Area();
    // An unchanged height means nothing was in the way. Without a room there is no top to pass, so
    // the raised place stands.
    if (!room || above.y == own || above.Max().y <= room->Max().y)
        return;
    // Takes back the whole climb: from 10 up to 70, this moves it by -60.
    popup.Raise(own - above.y);
    MoveClear(before, popup, Way::Down);
    if (popup.Area().y >= room->y)
        return;
    popup.Raise(room->Max().y - popup.Area().Max().y);
}

} // namespace

void UIBattlePopupCtrl::KeepDamagesApart()
{
    // Finished numbers leave the list, so one that is reused later joins at the end as the newest.
    // This also drops empty entries, which the placing below relies on.
    std::erase_if(shownDamages, [](const Ref<UIBattlePopup_Damage>& popup) { return !popup || !popup->IsShown(); });
    for (const Ref<UIBattlePopup_Damage>& popup : damages) {
        if (popup && popup->IsShown() && std::ranges::find(shownDamages, popup) == shownDamages.end())
            shownDamages.push_back(popup);
    }
    const std::optional<Rect> room = DamageRoom();
    // The oldest number is never moved. Each later one is compared only with those before it,
    // which already have their final place for this frame.
    for (std::size_t index = 1; index < shownDamages.size(); ++index)
        PlaceApart(std::span(shownDamages).first(index), *shownDamages[index], room);
}

std::optional<Rect> UIBattlePopupCtrl::DamageRoom() const
{
    // Clones are made under the template's own parent, so this one rect serves all pop-ups of the
    // damage pool, including the template once it has joined.
    const Ref<GameObject> panel = damageTemplate ? damageTemplate->Parent() : nullptr;
    const Ref<RectTransform> rect = panel ? panel->GetTransform().As<RectTransform>() : nullptr;
    return rect ? std::optional(rect->GetRect()) : std::nullopt;
}

} // namespace VQX::Battle
