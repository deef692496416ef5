#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/data/master/MasterFwd.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class Camera;
class Cutscene;
class Scene;
} // namespace Engine

namespace VQX::Battle {

class BattleObject;
class BattlePerformance;
class BattleSeqAsset;
class BattleSeq_Base;
class BattleUnit;
class BattleUnitAnimStore;

// An animator track: a state of one animator sampled at the sequence clock every frame, so that a hit stop, a
// cutscene's running time or an animation's own time drives it.
class BattleFCMDAnimInfo {
public:
    int stateNameHash() const { return _nowStateNameHash; }
    // The old state becomes the previous one, for change detection.
    void SetStateNameHash(int hash);

    // Samples at `t` seconds of the sequence clock, on whole sequence frames; returns that frame. The animator is
    // stopped there; it is evaluated at once, or with `isDeferred` by the frame's own pass, once the frame's steps
    // (which may start another motion on it) have run.
    int UpdateInFixedTime(float t, bool isDeferred = false);
    // Plays a state that a cutscene event names, from `inStartTime`, sampled at `runningTime`.
    void PlayAnimOuter(int hash, float inStartTime, float runningTime);
    void AdjustZero() { startTime = -curTime; }
    // Tells the track's unit when its state has changed since the last sample.
    void OnChangeAnim();

    bool isNoUpdate = false;
    Ref<Camera> camera;
    Ref<BattleUnit> unit;
    Ref<Animator> animator;
    float startTime = 0;
    float curTime = 0;
    int _prevStateNameHash = 0;
    int _nowStateNameHash = 0;
};

// A move track: a straight-line move of a unit between two poses.
class BattleFCMDMoveInfo {
public:
    // Below this a move takes no time.
    static constexpr float MinDuration = 0.0001f;

    // Places the unit at the pose of `t` seconds on the sequence clock.
    void Update(float t);
    Vector3 GetIntrPosition() const;
    Quaternion GetIntrRotation() const;
    void AdjustZero() { startTime = -curTime; }
    // Both the move and, when it has its own length, the turn have arrived.
    bool IsEnd() const;
    // Puts the unit at the present pose again, after animation has run.
    void Apply() const;

    Ref<BattleUnit> unit;
    float startTime = 0;
    float curTime = 0;
    float durationMovSecond = 0;
    float durationRotSecond = -1; // negative: as long as the move
    Vector3 startPosition{0};
    Quaternion startRotation{1, 0, 0, 0};
    Vector3 targetPosition{0};
    Quaternion targetRotation{1, 0, 0, 0};
};

// A built step list that runs beside the main list on the same clock.
class BattleFCMDSubCommand {
public:
    using Steps = std::vector<std::shared_ptr<BattleSeq_Base>>;

    bool IsEnd() const { return indexCMD < 0 || indexCMD == static_cast<int>(cmds.size()); }
    void Reset();
    // The steps count from a clock that restarts at 0 `t` seconds in.
    void AdustZero(float t);

    Steps cmds;
    int indexCMD = 0;
    Ref<BattleObject> overrideSource; // none: the playing object
    std::shared_ptr<BattlePerformance> overridePerf;
};

struct BattleFCMDCutsceneCharaInfo {
    Ref<BattleUnit> unit;
    Asset<AnimatorController> bakAnimCtrl;
    Vector3 bakPosition{0};
    Quaternion bakRotation{1, 0, 0, 0};
};

// What a cutscene step keeps of its cutscene while it plays and until the battle is restored.
class BattleFCMDCutsceneInfo {
public:
    void Reset();

    std::string cutName;
    Ref<Scene> cutsceneScene;
    std::shared_ptr<BattleUnitAnimStore> ohgiAnimStore;
    Ref<Camera> cutsceneCamera;
    std::vector<Ref<Animator>> cutsceneAnimatorList;
    bool isCutsceneEnd = false;
    // The victory's: the HUD was put away for the result, and the stage it leaves for keeps it so.
    bool isVictory = false;
    Ref<Cutscene> cutscene;
    std::vector<BattleFCMDCutsceneCharaInfo> charaList;
    Ref<Scene> defaultBGScene;
    std::vector<Ref<GameObject>> bgObjects;
};

// The sequence work area of one battle object, for the whole battle. The units of a chain play in their source's.
class BattleFCMDWork {
public:
    static constexpr int FlagSlotCount = 8;
    static constexpr std::size_t TrackCapacity = 8;
    static constexpr std::size_t SubCommandCapacity = 4;

    explicit BattleFCMDWork(bool isNeedCutsceneWork);

    BattleFCMDAnimInfo* GetAnimatorInfo(const Animator* inAnimator) const;
    // Null for an object that is no battle unit.
    BattleFCMDMoveInfo* GetMoveInfo(const BattleObject* obj) const;
    // The track of the animator, made and appended when missing; null for no animator.
    BattleFCMDAnimInfo* NewFCMDAnimInfo(const Ref<Animator>& inAnimator);
    BattleFCMDMoveInfo* NewFCMDMoveInfo(const Ref<BattleUnit>& target);
    bool AnySubCommandRunning() const;
    void Reset();

    std::string SkillMasterId() const;
    std::string SkillName() const;

    Asset<BattleSeqAsset> fcmdData;
    Ref<Animator> refAnimator;
    int refStateNameHash = 0;
    float startTime = 0;
    float pauseDuration = 0;
    std::vector<std::shared_ptr<BattleFCMDAnimInfo>> animatorInfo;
    std::vector<std::shared_ptr<BattleFCMDMoveInfo>> moveInfo;
    std::string sourceMasterId;
    std::shared_ptr<MASTER_DATA_SKILL> skillDesc;
    std::string skillMotionMasterId;
    std::string skillSoundMasterId;
    std::vector<std::shared_ptr<BattleUnitAnimStore>> loadedAnimStore;
    std::unique_ptr<BattleFCMDCutsceneInfo> cutsceneInfo;
    std::array<bool, FlagSlotCount> flagSlots{};
    std::vector<std::shared_ptr<BattleFCMDSubCommand>> subCmdList;
};

} // namespace VQX::Battle
