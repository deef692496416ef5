/*
 * Checks which filters of one camera end up on, and in which mode, for a battle quality combined
 * with an antialiasing quality. Each test calls Make, which stores the quality in the shared
 * config, builds the camera object and steps the engine once; the test then reads the filters
 * through the references kept in the fixture. Later changes of quality need UpdateFilterFromConfig
 * followed by ApplyFilters.
 */
#include "game/ui/scenes/OstrelFilterConfig.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/filters/Bloom.h"
#include "engine/graphics/filters/ContrastEnhance.h"
#include "engine/scene/GameObject.h"
#include "game/core/save/Config.h"
#include "game/ui/scenes/NotClearCamera.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;
using EAntialiasingQuality = OstrelFilterConfig::EAntialiasingQuality;

// A camera with the filters as authored: all on, the antialiasing following the edges.
class OstrelFilterConfigTest : public EngineTest {
protected:
    void Make(EBattleQuality quality, EAntialiasingQuality antialiasingQuality)
    {
        // Stored before the object is built, because the first step already selects filters by it.
        GameManager::LoadConfig().nowQuality = quality;
        const Ref<GameObject> object = GameObject::Create("StageCamera");
        object->AddComponent<Camera>();
        bloom = object->AddComponent<Bloom>();
        optimised = object->AddComponent<BloomOptimized>();
        // Starts switched off, so a test that finds it enabled knows the selection did that.
        optimised->SetEnabled(false);
        antialiasing = object->AddComponent<Antialiasing>();
        antialiasing->SetMode(Antialiasing::Mode::NormalFilter);
        contrast = object->AddComponent<ContrastEnhance>();
        object->AddComponent<NotClearCamera>();
        config = object->AddComponent<OstrelFilterConfig>();
        // Set after AddComponent and still in time: the selection does not happen before the Step
        // below.
        config->AAQuality = antialiasingQuality;
        Step();
    }

    Ref<Bloom> bloom;
    Ref<BloomOptimized> optimised;
    Ref<Antialiasing> antialiasing;
    Ref<ContrastEnhance> contrast;
    Ref<OstrelFilterConfig> config;
};

TEST_F(OstrelFilterConfigTest, LowQualityTradesTheBloomForTheOptimisedOneAndSuperSamplesTheAuthoredEdges)
{
    Make(EBattleQuality::Low, EAntialiasingQuality::High);
    EXPECT_FALSE(bloom->IsEnabled());
    EXPECT_FALSE(contrast->IsEnabled());
    EXPECT_TRUE(optimised->IsEnabled());
    EXPECT_TRUE(antialiasing->IsEnabled());
    EXPECT_EQ(antialiasing->GetMode(), Antialiasing::Mode::SuperSample);
    // The camera and the marker are no filters.
    EXPECT_EQ(config->filterInfos.size(), 4u);
}

TEST_F(OstrelFilterConfigTest, LowQualityWithoutHighAntialiasingSwitchesItOff)
{
    Make(EBattleQuality::Low, EAntialiasingQuality::Default);
    EXPECT_FALSE(antialiasing->IsEnabled());
    // Only the switch changes here; the mode is still the one Make set.
    EXPECT_EQ(antialiasing->GetMode(), Antialiasing::Mode::NormalFilter);
}

TEST_F(OstrelFilterConfigTest, HighQualityKeepsTheAuthoredFiltersWithThePresetB)
{
    Make(EBattleQuality::High, EAntialiasingQuality::Default);
    EXPECT_TRUE(bloom->IsEnabled());
    EXPECT_TRUE(contrast->IsEnabled());
    EXPECT_FALSE(optimised->IsEnabled());
    EXPECT_EQ(antialiasing->GetMode(), Antialiasing::Mode::FastPresetB);

    // A change of quality waits for the next selection.
    GameManager::LoadConfig().nowQuality = EBattleQuality::Low;
    // Another frame alone must not re-read the config, so the bloom is still on until the two
    // calls below have run.
    Step();
    EXPECT_TRUE(bloom->IsEnabled());
    config->UpdateFilterFromConfig();
    config->ApplyFilters();
    EXPECT_FALSE(bloom->IsEnabled());
}

} // namespace
} // namespace VQX::Testing
