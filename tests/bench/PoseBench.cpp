#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

// The photo mode drawn by the software driver at 1280x720: a frame of its third pose, three wardens with their
// swords and the lantern before the background. The goal: under 12 ms a frame, in all.
namespace VQX {
namespace {

constexpr float SettleSeconds = 3;
constexpr const char* ToTheThreeSlotPose = R"(login
tap Button_Kigae_Select
screen Kigae_Select
tap BtnPose
screen KigaePose
tap BtnPose
tap BtnRefine
tap Button_Unlock
tap UnitItem_OVRA_0001
tap UnitItem_OVRA_0002
tap UnitItem_OVRA_0003
tap Unit/ButtonView/Button_Yes
tap PoseItem_POSE_03
tap Pose/Pose/ButtonView/Button_Yes
wait PSM_0003/Root/CharRoot/Slot_2/root/Avatar
)";

void PoseThreeSlotFrame(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, ToTheThreeSlotPose, "the three-slot pose");
    Bench::SettleDrawn(driver, SettleSeconds);
    Bench::TimeFrames(state, driver, [] {});
}

BENCHMARK(PoseThreeSlotFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

} // namespace
} // namespace VQX
