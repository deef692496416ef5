/*
 * Runs one particle effect from asset load to removal. Load first empties the slot, then starts a
 * coroutine that waits for the bundle and instantiates the template under this object. From then
 * on OnUpdate ages the instance and unloads it. Both the instance and the load handle are let go
 * in _unloadEffect, which may be called in any state.
 */
#include "game/story/scene/AdventureEffect.h"

#include "engine/assets/Template.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/run/Cameras.h"
#include "game/core/util/SceneUtil.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/story/AdventureDefine.h"

#include <algorithm>

namespace VQX::Adv {

void AdventureEffect::Load(const std::string& effectID, float lifeSeconds, int orderInLayer)
{
    _unloadEffect();
    mDeadTime = lifeSeconds;
    load = AssetBundleManager::LoadAssetAsync<Template>(AdventureDefine::EffectBundle(effectID), effectID);
    if (load)
        loading = Start(_loadEffectFromAssetBundle(orderInLayer));
}

void AdventureEffect::DestroyEffect()
{
    if (IsAttachEffect())
        _unloadEffect();
}

void AdventureEffect::LoopOff()
{
    for (const Ref<ParticleSystem>& particles : mParticleSystemSystems)
        particles->SetLoop(false);
}

void AdventureEffect::SetTrace(Ref<Transform> target)
{
    traceTrans = target;
    GetTransform()->SetPosition(target ? target->Position() : Vector3(0));
}

void AdventureEffect::SetLocalPosition(Vector3 inPosition)
{
    localPos = inPosition;
    PlaceInstance();
}

void AdventureEffect::SetLocalScale(Vector3 inScale)
{
    localScale = inScale;
    PlaceInstance();
}

void AdventureEffect::OnUpdate()
{
    if (!IsAttachEffect())
        return;
    // Time counts only once the instance exists, so a slow load does not shorten the life. With a
    // life of 2 and frames of 0.5 s, the fourth update unloads; a life of 0 ends on the first.
    mTime += Util::GetUnscaledTimeSecond();
    const bool isTimeUp = mDeadTime >= 0 && mTime >= mDeadTime;
    // none_of is true for an empty list, so a template without particle systems goes on its first
    // update.
    if (isTimeUp || std::ranges::none_of(mParticleSystemSystems, &ParticleSystem::IsAlive))
        _unloadEffect();
}

void AdventureEffect::OnFixedUpdate()
{
    if (traceTrans)
        GetTransform()->SetPosition(traceTrans->Position());
}

Task AdventureEffect::_loadEffectFromAssetBundle(int orderInLayer)
{
    co_await load;
    const Asset<Template> effect = load->GetAsset<Template>();
    if (!effect)
        co_return;

    mEffectInstance = effect->Instantiate(GetGameObject());
    PlaceInstance();
    mParticleSystemSystems = mEffectInstance->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& particles : mParticleSystemSystems) {
        particles->SetScaling(ParticleSystem::Scaling::Hierarchy);
        particles->GetGameObject()->SetLayer(GameManager::UILayer);
        particles->SetSortingLayer(SortingLayer::Default);
        particles->SetSortingOrder(orderInLayer);
    }
}

void AdventureEffect::PlaceInstance()
{
    if (!mEffectInstance)
        return;
    mEffectInstance->GetTransform()->SetLocalPosition(localPos);
    mEffectInstance->GetTransform()->SetLocalScale(localScale);
}

void AdventureEffect::_unloadEffect()
{
    // The coroutine is stopped first, or it could still instantiate from a bundle that is released
    // below.
    loading.Stop();
    if (mEffectInstance)
        std::exchange(mEffectInstance, nullptr)->Destroy();
    mParticleSystemSystems.clear();
    if (load)
        AssetBundleManager::UnloadAssetBundle(std::exchange(load, nullptr)->BundleOperation());
    mTime = 0;
}

} // namespace VQX::Adv
