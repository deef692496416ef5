#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/MeshShapes.h"

namespace Engine::Testing {

// A camera at z = -200 that looks along z with one unit to a pixel, and a white light from straight behind it.
class MeshTest : public CanvasTest {
protected:
    MeshTest()
    {
        camera->GetTransform()->SetPosition({0, 0, -200});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(ScreenHeight / 2.0f);
        camera->SetClipPlanes(1, 400);
        light->GetTransform()->SetRotation(NoRotation);
    }

    template <class T>
    static Ref<T> AddRenderer(const Asset<Mesh>& mesh, const Asset<Material>& material, Vector3 position = Vector3(0))
    {
        const Ref<GameObject> object = GameObject::Create("Mesh");
        object->GetTransform()->SetPosition(position);
        const Ref<T> renderer = object->AddComponent<T>();
        renderer->SetSharedMesh(mesh);
        renderer->SetMaterial(material);
        return renderer;
    }

    // How many pixels of the row, from the left, differ from the background.
    int CoveredInRow(int y) const
    {
        int count = 0;
        for (int x = 0; x < ScreenWidth; ++x) {
            if (PixelAt(x, y) != Color32::From(Color::Black()))
                ++count;
        }
        return count;
    }

    int CoveredInColumn(int x) const
    {
        int count = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            if (PixelAt(x, y) != Color32::From(Color::Black()))
                ++count;
        }
        return count;
    }

    // How many pixels of the two pictures differ by more than a little.
    static int DifferingPixels(const Bitmap& first, const Bitmap& second)
    {
        int count = 0;
        for (std::size_t index = 0; index < first.pixels.size(); ++index) {
            const Color32 a = first.pixels[index];
            const Color32 b = second.pixels[index];
            if (ChannelDistance(a, b) > 2)
                ++count;
        }
        return count;
    }

    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Ref<Light> light = GameObject::Create("Light")->AddComponent<Light>();
};

} // namespace Engine::Testing
