#pragma once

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

} // namespace VQX::Menu
