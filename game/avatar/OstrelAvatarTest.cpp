/*
 * Builds one avatar from the codes set on the component and plays the given controller on it. The
 * start launches a coroutine that makes a child object, waits, frees unused assets and awaits the
 * builder; the animator is looked for only after that.
 */
#include "game/avatar/OstrelAvatarTest.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/core/run/Hosting.h"

namespace VQX {
namespace {

constexpr float StartDelaySeconds = 1;
constexpr std::string_view AvatarObjectName = "Avatar";
constexpr int BaseLayer = 0;

} // namespace

VQX_COMPONENT(OstrelAvatarTest, "VQX.OstrelAvatarTest");

void OstrelAvatarTest::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, unitCode, cstCode, wepCode, acsCode0, acsCode1, controller, startTime);
}

void OstrelAvatarTest::OnStart()
{
    Start(Build());
}

Task OstrelAvatarTest::Build()
{
    // Made under this object before the first wait, so it exists while the build is still pending.
    const Ref<GameObject> unit = GameObject::Create("unit", GetGameObject());
    Scenes::SetActive(GetGameObject()->GetScene());
    co_await WaitSeconds(StartDelaySeconds);
    co_await GameManager::UnloadUnusedAssets();
    co_await AvatarBuilder::BuildAvatarCoroutine(
        unit,
        {.unitCode = unitCode, .cstCode = cstCode, .acsCode0 = acsCode0, .acsCode1 = acsCode1, .wepCode = wepCode}, {},
        {}, {}, {}, {}, {}, true, false);
    // The unit was created bare, so its avatar can be found only once the build has been awaited.
    StartAnimator(unit);
}

void OstrelAvatarTest::StartAnimator(const Ref<GameObject>& unit) const
{
    if (!controller)
        return;
    const Ref<Animator> animator = unit->Find<Animator>(AvatarObjectName);
    if (!animator)
        return;
    // Set before the loop, which reads the layers and their current states from the animator.
    animator->SetController(controller);
    // Every layer starts late by the same share, so that neighbours breathe and blink out of step.
    for (int layer = BaseLayer; layer < animator->LayerCount(); ++layer)
        animator->Play(animator->GetCurrentAnimatorStateInfo(layer).shortNameHash, layer, startTime);
}

} // namespace VQX
