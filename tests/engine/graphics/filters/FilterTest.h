#pragma once

#include "engine/graphics/Camera.h"
#include "tests/support/CanvasTest.h"

namespace Engine::Testing {

// A canvas that a camera draws, so that filters on the camera change what it shows.
class FilterTest : public CanvasTest {
protected:
    FilterTest()
    {
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    }

    template <class T>
    Ref<T> AddFilter()
    {
        return camera->GetGameObject()->AddComponent<T>();
    }

    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
};

} // namespace Engine::Testing
