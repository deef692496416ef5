/*
 * Maps a script's effect number to a slot and the canvas it belongs to, and passes requests on to
 * that slot. OnCreate fills both lists once, in matching order, and every later call finds its
 * slot by index through Slot, which yields null for a number outside the list.
 */
#include "game/story/scene/AdventureEffectManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "game/story/AdventureDefine.h"
#include "game/story/scene/AdventureEffect.h"
#include "game/story/scene/StoryLayers.h"

#include <fmt/format.h>

namespace VQX::Adv {

using AdventureDefine::EFFECT_ONE_LAYER_NUM;

void AdventureEffectManager::Set(int inLayer, const std::string& inEffectID, Vector2 inPosition, Vector2 inScale,
                                 float inDeadTime)
{
    const Ref<AdventureEffect> slot = Slot(inLayer);
    if (!slot)
        return;
    // Integer division finds the canvas: with three slots to a canvas, slot 7 gives 7 / 3 = 2, the
    // background.
    const Ref<Canvas> canvas = mRootCanvasList[inLayer / EFFECT_ONE_LAYER_NUM];
    const Vector2 screenCentre = canvas->WorldCamera()->GetTransform()->Position();
    // One above the canvas's own sorting order, so that the effect is drawn over it. Load leaves
    // an earlier trace in force.
    slot->Load(inEffectID, inDeadTime, canvas->SortingOrder() + 1);
    // So that effects are measured in the canvas's units, like everything else in a script.
    slot->GetTransform()->SetLocalScale(canvas->GetTransform()->LossyScale());
    // These may come before the instance exists: the slot stores them and applies them when the
    // load is done.
    slot->SetLocalPosition({screenCentre + inPosition, 0});
    slot->SetLocalScale({inScale, 1});
}

void AdventureEffectManager::SetTrace(int inLayer, Ref<Transform> target)
{
    if (const Ref<AdventureEffect> slot = Slot(inLayer))
        slot->SetTrace(target);
}

void AdventureEffectManager::DestroyEffect(int inLayer)
{
    if (const Ref<AdventureEffect> slot = Slot(inLayer))
        slot->DestroyEffect();
}

void AdventureEffectManager::LoopOff(int inLayer)
{
    if (const Ref<AdventureEffect> slot = Slot(inLayer))
        slot->LoopOff();
}

bool AdventureEffectManager::IsEnd(int inLayer) const
{
    // A number without a slot counts as ended, so waiting for it cannot hang.
    return !Slot(inLayer) || Slot(inLayer)->IsEnd();
}

bool AdventureEffectManager::IsLoading(int inLayer) const
{
    return Slot(inLayer) && Slot(inLayer)->IsLoading();
}

void AdventureEffectManager::OnCreate()
{
    // The order fixes the slot numbers and must match the division in Set.
    for (const StoryLayer layer : {StoryLayer::SystemLayer, StoryLayer::FieldLayer, StoryLayer::BGLayer}) {
        mRootCanvasList.push_back(FindLayer(layer)->GetComponent<Canvas>());
        for (int count = 0; count < EFFECT_ONE_LAYER_NUM; ++count)
            AddSlot(*mRootCanvasList.back());
    }
}

Ref<AdventureEffect> AdventureEffectManager::Slot(int inLayer) const
{
    return inLayer >= 0 && inLayer < std::ssize(mEffectList) ? mEffectList[inLayer] : nullptr;
}

void AdventureEffectManager::AddSlot(const Canvas& canvas)
{
    // The size before the push is the new slot's index, so names and indices agree, from 00 on.
    const Ref<GameObject> holder =
        GameObject::Create(fmt::format("AdventureEffect{:02}", mEffectList.size()), GetGameObject());
    holder->SetLayer(canvas.GetGameObject()->Layer());
    mEffectList.push_back(holder->AddComponent<AdventureEffect>());
}

} // namespace VQX::Adv
