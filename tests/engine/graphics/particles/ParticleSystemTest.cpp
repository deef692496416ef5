#include "engine/graphics/particles/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

class ParticleSystemTest : public PointerTest {
protected:
    Ref<GameObject> effect = GameObject::Create("Effect");
    Ref<ParticleSystem> system = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, LivesUntilTheLastParticleOfItsFamilyHasDied)
{
    const auto child = GameObject::Create("Smoke", effect)->AddComponent<ParticleSystem>();
    child->Settings() = {.loop = true, .rate = 10};
    child->SetEnabled(false);
    StepSeconds(3);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_NEAR(child->Particles().size(), 10, 1);

    system->Stop();
    StepSeconds(0.5f);
    EXPECT_TRUE(system->IsAlive());
    StepSeconds(0.7f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StartsAfreshWhenItsObjectIsActivatedAgain)
{
    system->Settings() = {.duration = 0, .burst = 5};
    Step(3);
    effect->SetActive(false);
    EXPECT_FALSE(system->IsAlive());

    effect->SetActive(true);
    Step(3);
    EXPECT_EQ(system->Particles().size(), 5u);
}

TEST_F(ParticleSystemTest, SortsAmongCanvases)
{
    const auto canvas = screen->GetComponent<Canvas>();
    canvas->SetWorldCamera(GameObject::Create("Camera")->AddComponent<Camera>());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    AddImage(screen, "Backdrop", {0, 0, 1280, 720})->GetComponent<Image>()->SetColor({0, 0, 1, 1});
    effect->GetTransform()->SetLocalPosition({0, 0, 200});
    system->Settings() = {.burst = 1, .colors = {{1, 0, 0, 1}}};
    Step(2);

    system->SetSortingOrder(1);
    EXPECT_GT(Graphics::Capture().At(640, 360).r, 200);
    system->SetSortingOrder(-1);
    EXPECT_EQ(Graphics::Capture().At(640, 360).r, 0);
}

} // namespace
} // namespace Engine::Testing
