#pragma once

#include "game/Prelude.h"

namespace VQX::Battle {

// The timings that the battle's scene sets, which the course, the HUD and the presentation read.
struct BattleTimeParam {
    struct CUTSCENE {
        int OhgiStartFadeInFrame = 12;
        int OhgiStartFadeInPatternIndex = 3;
        int OhgiEndFadeOutFrame = 12;
        int OhgiEndFadeOutPatternIndex = 0;
        int OhgiEndFadeInFrame = 12;
        int OhgiEndFadeInPatternIndex = 0;
        int EntStartFadeInFrame = 12;
        int EntStartFadeInPatternIndex = 3;
        int EntEndFadeOutFrame = 4;
        int EntEndFadeOutPatternIndex = 0;

        void ListFields(Fields& fields);
    };

    float afterEnterDemo = 0.5f; // after the entry sequence
    float damagePopInterval = 0.2f;
    float buffPopInterval = 0.2f;
    int attackCameraIndivPercent = 70;
    float dispSelectArrowSeconds_ATK = 0.2f;
    float dispSelectArrowSeconds_CHAIN = 0.2f;
    float dispSelectArrowSeconds_OHG = 0.2f;
    float dispSeelctArrowSeconds_SUP = 0.2f;
    float cmdIdleSec = 60; // before the idle voice of the command phase
    CUTSCENE cutscene;

    void ListFields(Fields& fields);
};

} // namespace VQX::Battle
