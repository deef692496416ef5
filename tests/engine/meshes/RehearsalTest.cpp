#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"
#include "tests/engine/meshes/MeshTest.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

class RehearsalTest : public MeshTest {
protected:
    // A toon grid with an outline under the root, its renderer switched off as a figure waits for its entrance. Its
    // material's keyword is its own, so that no other test has made its programs.
    static Ref<MeshRenderer> WaitingFigure(const Ref<GameObject>& root, std::string_view keyword)
    {
        const Asset<Material> material = Material::Create(std::string(ShaderNames::Toon));
        material->SetFloat("_Outline_Width", 1);
        material->EnableKeyword(keyword);
        const Ref<MeshRenderer> renderer = AddRenderer<MeshRenderer>(MakeGrid({40, 40}, 2, 2), material);
        renderer->GetGameObject()->SetParent(root);
        renderer->SetEnabled(false);
        return renderer;
    }
};

// The rehearsal makes the programs that the figure's first sight wants (its surface and its outline), leaves the
// screen as it was, and the figure then draws as it would have.
TEST_F(RehearsalTest, AFigureRehearsedWhileItWaitsNeedsNoNewProgramWhenItIsFirstSeen)
{
    const Ref<GameObject> unrehearsedRoot = GameObject::Create("Unrehearsed");
    const Ref<MeshRenderer> unrehearsed = WaitingFigure(unrehearsedRoot, "REHEARSAL_UNREHEARSED");
    unrehearsed->SetEnabled(true);
    Draw();
    const Bitmap drawnUnrehearsed = picture;
    unrehearsedRoot->DestroyNow();
    Draw();
    const Bitmap empty = picture;

    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<MeshRenderer> figure = WaitingFigure(root, "REHEARSAL_REHEARSED");
    Gl::Device& device = Gl::Device::Get();
    const std::size_t before = device.ProgramCount();
    Graphics::RehearseDrawing(*camera, *root);
    const std::size_t rehearsed = device.ProgramCount();
    EXPECT_GE(rehearsed, before + 2);
    Draw();
    EXPECT_EQ(DifferingPixels(picture, empty), 0);

    figure->SetEnabled(true);
    Draw();
    EXPECT_EQ(device.ProgramCount(), rehearsed);
    EXPECT_EQ(DifferingPixels(picture, drawnUnrehearsed), 0);
    EXPECT_GT(CoveredInRow(ScreenHeight / 2), 0);
}

// What the camera does not see (another layer) is not rehearsed, nor what lies under an inactive object.
TEST_F(RehearsalTest, WhatTheCameraWouldNotDrawIsLeftOut)
{
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<MeshRenderer> otherLayer = WaitingFigure(root, "REHEARSAL_OTHER_LAYER");
    constexpr int UnseenLayer = 30;
    otherLayer->GetGameObject()->SetLayer(UnseenLayer);
    camera->SetCullingMask(~(1 << UnseenLayer));
    const Ref<GameObject> hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    WaitingFigure(root, "REHEARSAL_HIDDEN")->GetGameObject()->SetParent(hidden);

    const std::size_t before = Gl::Device::Get().ProgramCount();
    Graphics::RehearseDrawing(*camera, *root);
    EXPECT_EQ(Gl::Device::Get().ProgramCount(), before);
}

} // namespace
} // namespace Engine::Testing
