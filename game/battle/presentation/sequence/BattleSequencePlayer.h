#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {

class BattleFCMDWork;
class BattleObject;
class BattlePresenter;
class BattleSeqAsset;
class BattleSeq_Base;

// Plays a sequence asset on a battle object: a clock in seconds and in frames of 1/30 s, the asset's steps in list
// order as the clock reaches their frames, the sub-command lists that steps build beside it, and the tracks that make
// the action a pure function of the clock.
namespace BattleSequencePlayer {

constexpr float FramesPerSecond = 30;

// (int)(seconds × 30), truncated toward zero.
int ToFrame(float seconds);

// The running battle's presenter, through which a sequence shows what it shows on the HUD; none outside a battle.
BattlePresenter* Presenter();

// What plays now: the object whose sequence runs and the work area it plays in (a chain member's is its leader's),
// from the sequence's start to its end. The player alone writes it; the steps are handed their object and work.
struct NowPlaying {
    Ref<BattleObject> cuurentFCMDSource;
    std::weak_ptr<BattleFCMDWork> currentFCMDWork;
};
const NowPlaying& Now();
// A retry starts from nothing playing.
void ForgetNowPlaying();
// Whether the sequence playing now films with a cutscene's camera: from its Play step to the cutscene's end.
bool IsCutscenePlaying();
// The work area the object plays in, shared with its owner (a chain member's leader); none without one.
std::shared_ptr<BattleFCMDWork> SharedWork(const BattleObject& object);

// The body of `BattleObject::ProcFCMD`: finds the asset, loading it when it is not loaded, and plays it.
Task ProcFCMD(Ref<BattleObject> object, std::string sequenceName, float startTime);
// Plays a loaded asset from `startTime` seconds; the action ends through the object's `ResetPostProc`.
Task Play(Ref<BattleObject> object, Asset<BattleSeqAsset> asset, float startTime);

// Runs the sub-commands of the object's own work area up to the clock; called whenever the main list waits.
void PreWaitFrameFCMD(BattleObject& object, float curTime, int curFrame);
// Runs the steps from `startIndex` whose frames have come; returns the next index (the count once all have run).
int ProcSubCommand(const Ref<BattleObject>& source, float curTime, int curFrame,
                   const std::vector<std::shared_ptr<BattleSeq_Base>>& cmds, int startIndex);

// Puts every unit that the object's own work moves at its track's pose again, after animation.
void LateStep(BattleObject& object);
// Gives the work's animators their speed (and their units their battle controllers) back and clears the work.
void ResetWork(BattleObject& object);

} // namespace BattleSequencePlayer
} // namespace VQX::Battle
