#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
struct AnimationEvent;
} // namespace Engine

namespace VQX {
class GaugeController;
}

namespace VQX::Menu {

// The level-ups of an experience gauge that fills frame by frame: one each time its fraction reaches 1 or falls back
// past a threshold, while the sword is below its highest level.
class GaugeLevelUps {
public:
    GaugeLevelUps(int level, int maxLevel, float startRatio) : level(level), maxLevel(maxLevel), previous(startRatio) {}

    // The fraction of the next frame; true when it gives a level-up.
    bool Passes(float ratio);
    int Count() const { return levelUps; }

private:
    int level;
    int maxLevel;
    float previous;
    int levelUps = 0;
};

// The experience gauge of a strengthening effect, and the level-up that it shows over itself.
struct ExpGaugeParts {
    Ref<GaugeController> gauge;
    Ref<Animator> levelUpAnimator; // its object is shown only while its state plays
    std::string levelUpState;
    int channel = 0; // of the count-up and level-up sounds
};

// Runs the gauge from one experience total to another over `seconds` to the looping count-up sound, and plays the
// level-up at each threshold that it passes while the card, at `level` before, is below `maxLevel`.
Task CountUpExpGauge(ExpGaugeParts parts, float from, float to, int level, int maxLevel, float seconds);

// Answers the two events of a strengthening cutscene, "StartExpGaugeUp" and "PlaySe" (its text names the cue); false
// for any other event.
bool AnswerGaugeCutsceneEvent(const AnimationEvent& event, const std::function<void()>& startExpGaugeUp,
                              const std::function<void(const std::string&)>& playSe);

} // namespace VQX::Menu
