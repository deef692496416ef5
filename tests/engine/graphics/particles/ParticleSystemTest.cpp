/*
 * Runs particle systems for a set number of frames or seconds, then checks the particles they hold
 * or the pixels they leave. The first fixture covers a system's life with its children and object,
 * and its order among canvases; the second sets dots at chosen depths before a perspective camera,
 * where the expected pixels follow from the distance. Settings are given before the steps that are
 * to play them.
 */
#include "engine/graphics/particles/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/MeshShapes.h"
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
    // Disabling the child hides it but must not stop it: it still has to hold its particles below.
    child->SetEnabled(false);
    StepSeconds(3);
    EXPECT_TRUE(system->IsStopped());
    // Ten a second over 3 seconds would be 30, so the default lifetime of about one second shows
    // here: only the last second's births are left.
    EXPECT_NEAR(child->Particles().size(), 10, 1);

    // Stopping the parent has to end the child's loop too. What was born just before still lives
    // after 0.5 seconds, and after 1.2 in all nothing does.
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
    // The burst plays once more from an empty system: 5 particles, where a system that kept its
    // old ones would hold 10.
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

    // The backdrop fills the screen with a blue that has no red in it, so the red channel alone
    // tells which of the two is on top.
    system->SetSortingOrder(1);
    EXPECT_GT(Graphics::Capture().At(640, 360).r, 200);
    system->SetSortingOrder(-1);
    EXPECT_EQ(Graphics::Capture().At(640, 360).r, 0);
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

// A perspective camera at the origin that looks along z, over the small black screen of the canvas tests.
class ParticlesInDepthTest : public CanvasTest {
protected:
    ParticlesInDepthTest()
    {
        // With 60 degrees over 180 rows, a unit is 90 / tan(30°) / distance pixels, about 156 /
        // distance; the offsets in the tests below come from this.
        camera->SetFieldOfView(60);
        camera->SetClipPlanes(0.3f, 100);
    }

    // A long-lived dot that stays where it was born, of one colour, `size` across.
    static Ref<ParticleSystem> AddDot(Vector3 position, Color color, float size = 2)
    {
        const Ref<GameObject> object = GameObject::Create("Dot");
        object->GetTransform()->SetPosition(position);
        const Ref<ParticleSystem> dot = object->AddComponent<ParticleSystem>();
        dot->Settings() = {
            .duration = 0, .burst = 1, .lifetime = {10, 10}, .startSize = {size, size}, .colors = {color}};
        return dot;
    }

    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(ParticlesInDepthTest, ParticlesHideBehindNearerMeshesAndShowBeforeThem)
{
    const auto wall = GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 0, 10});
    const auto renderer = wall->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(MakeBox({2, 20, 0.1f}));
    const Asset<Material> blue = Material::Create(std::string(ShaderNames::Unlit));
    blue->SetColor(Material::ColorProperty, Blue);
    renderer->SetMaterial(blue);

    // The red dot reaches some 62 pixels from its centre, the wall before it only about 16 to each
    // side, so red shows again 24 pixels out.
    AddDot({0, 2, 20}, Red, 16);
    AddDot({0, -1, 5}, Green);
    Step(2);
    Draw();
    // One unit is about 31 pixels 5 units away, and 8 pixels 20 units away.
    EXPECT_TRUE(Shows(160, 90 + 16, Blue));
    EXPECT_GT(PixelAt(160 + 24, 90 + 16).r, 100);
    EXPECT_GT(PixelAt(160, 90 - 31).g, 200);
    EXPECT_LT(PixelAt(160, 90 - 31).b, 30);
}

TEST_F(ParticlesInDepthTest, TheNearerParticlesOfASystemAreDrawnOverTheFartherOnes)
{
    const auto dots = AddDot({0, 0, 8}, Red);
    // In world space the red particle stays at 8 when the object moves on to 16. Green is then
    // born later but farther off, so drawing in order of birth would put it on top.
    dots->SetWorldSpace(true);
    Step(2);
    dots->GetTransform()->SetPosition({0, 0, 16});
    dots->Settings().colors = {Green};
    dots->Play();
    Step(2);
    Draw();
    ASSERT_EQ(dots->Particles().size(), 2u);
    EXPECT_TRUE(Shows(160, 90, Red, 10));
}

TEST_F(ParticlesInDepthTest, AHiddenSystemSimulatesOnAndShowsWhereItsParticlesHaveGot)
{
    const auto dot = AddDot({0, 0, 10}, Red);
    dot->Settings().speed = {3, 3};
    dot->Settings().direction = {1, 0, 0};
    dot->SetEnabled(false);
    // At 3 units a second the dot gets 3 units aside, about 47 pixels at a distance of 10. Its
    // radius of some 16 pixels no longer reaches the centre.
    StepSeconds(1);
    dot->SetEnabled(true);
    Draw();
    EXPECT_GT(PixelAt(160 + 45, 90).r, 150);
    EXPECT_TRUE(Shows(160, 90, Color::Black()));
}

} // namespace
} // namespace Engine::Testing
