#include "engine/device/DeviceCamera.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using DeviceCameraTest = Testing::EngineTest;

// The back pattern's bars stand in the order of their colours, shifted sideways as the clock runs, with a lighter
// band running down over them and the dark strip under them.
TEST_F(DeviceCameraTest, TheBarsMoveWithTheClockAndTheBandLightensTheRowsItCrosses)
{
    DeviceCamera::LiveTexture pattern(DeviceCamera::BackPatternName, 1280, 720, 30);
    pattern.Play();
    const Bitmap first = pattern.ReadPixels();
    ASSERT_EQ(first.width, 1280);
    ASSERT_EQ(first.height, 720);
    const auto at = [](const Bitmap& bitmap, int x, int y) {
        return bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
    };
    // At the start the band lies over the top rows, and the bars begin at the left edge.
    EXPECT_EQ(at(first, 10, 100), (Color32{192, 192, 192, 255}));
    EXPECT_EQ(at(first, 1270, 100), (Color32{0, 0, 192, 255}));
    EXPECT_EQ(at(first, 10, 5), (Color32{196, 196, 196, 255}));
    EXPECT_EQ(at(first, 1270, 700), (Color32{32, 32, 48, 255}));

    StepSeconds(2);
    const Bitmap later = pattern.ReadPixels();
    // Two seconds move the bars a fifth of the width to the left and the band half the height down.
    EXPECT_EQ(at(later, 1280 - 256 - 10, 100), (Color32{0, 0, 192, 255}));
    EXPECT_EQ(at(later, 10, 360), (Color32{196, 196, 100, 255}));
}

} // namespace
} // namespace Engine
