/*
 * Declares four sequence steps that start a camera animation, raise a rig's base, shake the camera
 * or wait on it. Each works through its UpdateFCMD override, which gets the source object and the
 * current time and reports through EUpdateResult. The public fields with their defaults are a
 * step's settings, named in ListFields; the wait step has no settings and so overrides UpdateFCMD
 * alone.
 */
#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/stage/BattleCameraCtrl.h"

// The steps that drive the battle camera from inside a sequence.
namespace VQX::Battle {

class BattleSeq_Camera : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    void Process(const Ref<BattleObject>& source, float animStartTime, float animCurTime);

    // A unit's own attack camera or one of the system's, by the target's camera switches.
    static ECamAnimType LotteryAtkCamera(const Ref<BattleObject>& target, ECamAnimType unitAtkCam);
    // Static like LotteryAtkCamera: the choice depends on the target passed in, not on a step's
    // settings.
    static BattleCameraCtrl::ReqType LotterySysChnCamera(const Ref<BattleObject>& target);

    ECamAnimType animType = ECamAnimType::Default;
    ELocation baseLocation = ELocation::SourceBase;
    // A perspective camera has no negative clip distance, so -1 cannot be mistaken for a chosen
    // one; the same holds for farClip.
    float nearClip = -1;
    float farClip = -1;
    ESourceCheck sourceCheck = ESourceCheck::NoCheck;
    BattleSeqFlagCheck flagCheck;
    BattleCameraCtrl::ReqType directReq = BattleCameraCtrl::ReqType::Invalid; // not read in play

private:
    // Hands its results back through the references; mainCameraRotation may stay empty, so test it
    // before reading.
    void GetBaseLocation(BattleObject& source, Vector3& position, Quaternion& rotation,
                         std::optional<Vector3>& mainCameraRotation) const;
    void GetCameraAnimInfo(BattleObject& source, BattleCameraCtrl::ReqType& kind,
                           Asset<AnimatorController>& controller) const;
};

// Raises a rig's base for a unit's size.
class BattleSeq_CameraBaseAdd : public BattleSeq_Base {
public:
    enum class EMode { Direct = 0, FromMotion = 1 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    EMode mode = EMode::Direct;
    BattleCameraCtrl::AnimSetType cameraAnimSet = BattleCameraCtrl::AnimSetType::Invalid;
    float ofsy = 0;
    bool isAddDressOfs = false;
};

class BattleSeq_CameraShake : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // The pause and fade steps turn such frame counts into seconds by dividing by FramesPerSecond.
    int duration = 15; // frames
    float strength_xz = 0.5f;
    float strength_y = 0.1f;
    int vibrato = 25;
    float randomness = 90;
    ESourceCheck sourceCheck = ESourceCheck::NoCheck;
};

class BattleSeq_WaitCamera : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

Engine::EnumNames NamesOf(BattleSeq_CameraBaseAdd::EMode);

} // namespace VQX::Battle
