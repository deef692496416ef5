#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/resources/bundles/LoadOperations.h"

namespace Engine {
class ParticleSystem;
}

namespace VQX::Adv {

// One effect slot: it loads a template of particle systems, and holds its copy until that has died or its time is up.
class AdventureEffect : public Component {
public:
    // Takes the place of the present effect. A negative life lasts as long as the particles.
    void Load(const std::string& effectID, float lifeSeconds, int orderInLayer);
    // Does nothing while it is loading.
    void DestroyEffect();
    // Lets the effect die out.
    void LoopOff();

    // The slot follows that object from now on; with none it goes back to the origin.
    void SetTrace(Ref<Transform> target);
    // Of the effect within the slot. One that is still loading takes them when it appears.
    void SetLocalPosition(Vector3 inPosition);
    void SetLocalScale(Vector3 inScale);

    bool IsLoading() const { return static_cast<bool>(loading); }
    bool IsAttachEffect() const { return static_cast<bool>(mEffectInstance); }
    bool IsEnd() const { return !IsLoading() && !IsAttachEffect(); }

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { _unloadEffect(); }

private:
    Task _loadEffectFromAssetBundle(int orderInLayer);
    void PlaceInstance();
    void _unloadEffect();

    std::shared_ptr<AssetBundleLoadAssetOperation> load;
    TaskHandle loading;
    Ref<GameObject> mEffectInstance;
    std::vector<Ref<ParticleSystem>> mParticleSystemSystems;
    // On the unscaled clock.
    float mDeadTime = -1;
    float mTime = 0;
    Vector3 localPos{0};
    Vector3 localScale{1};
    Ref<Transform> traceTrans;
};

} // namespace VQX::Adv
