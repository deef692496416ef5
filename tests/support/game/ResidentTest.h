#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/Hosting.h"
#include "tests/driver/ResidentResources.h"
#include "tests/support/EngineTest.h"

namespace VQX::Testing {

// A test that begins with the sample's bundles open and the resident images, templates and texts loaded.
class ResidentTest : public Engine::Testing::EngineTest {
protected:
    ResidentTest()
    {
        Journey::LoadResidentResources([this] { Step(); });
    }

    void Finish(Task task)
    {
        const TaskHandle running = GameManager::StartTask(std::move(task));
        ASSERT_TRUE(StepUntil([&running] { return !running; }));
    }
};

} // namespace VQX::Testing
