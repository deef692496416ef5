#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/menus/dressup/KigaeMotionCtrlBase.h"
#include "game/menus/dressup/KigaeMotionTable.h"

#include <functional>
#include <span>
#include <string>

namespace Engine {
class Animator;
class AnimatorController;
} // namespace Engine

namespace VQX::Menu {

// Plays the dress-up character's motions: her clips go into an override of one shared controller, the one action
// slot takes each action's clips before it starts, and the controller's triggers start them. Once a frame it watches
// layer 0, draws the rare special idle, and tells the model controller when a state begins and passes its mix points.
class KigaeMotionCtrl : public KigaeMotionCtrlBase {
public:
    enum class Type { Idl, After, Touch };
    // The layer-0 states that it knows.
    enum class MotionState { idl, idl_01, after, Num };
    // An idle of index i starts with the trigger named like value i.
    enum class MotionTrigger { idl, idl_01, after_01, after_02, after_03, after_04, Num };

    using MotionEndCallBack = std::function<void(const MotionResponse&)>;

    void ListFields(Fields& fields) override;

    // Called after each build; a character without a table entry is logged and left without animator.
    void SetMotionClip(Ref<Animator> inAnim, const std::string& inOvraId);
    // The callback reports the motion's voice and mix points at its start.
    void StartMotion(Type inType, int inIdx, const MotionEndCallBack& endCallBack);
    // Only for an index of the list; else nothing at all.
    void StartMotionIdl(int inIdx, const MotionEndCallBack& endCallBack);
    void StartMotionAfter(int inIdx, const MotionEndCallBack& endCallBack);
    void StartMotionTouch(int inIdx, const MotionEndCallBack& endCallBack);
    void SetLoopAfterAnimation(bool inLoop);
    void SetAnimator(Ref<Animator> anm);

    // 0 without a character.
    int AfterMotionNum() const;
    int TouchMotionNum() const;
    float VoiceLipScale() const;
    // The motion started last; null without a character or for an empty list.
    const KigaeMotionDetail* CurrentMotionInfo() const;
    const KigaeMotionInfo* GetMotionInfo(const std::string& inOvraId) const;
    // The index is held inside the list; null for an empty one.
    static const KigaeMotionDetail* GetMotionDetail(const KigaeMotionInfo* inInfo, Type inType, int inIdx);
    // A weighted draw of [0, sum] (both ends included): the first index whose running total reaches it.
    static int RandIndex(std::span<const int> valList);

    Asset<KigaeMotionTable> motionTable;
    Asset<AnimatorController> animCtrl;
    float IdlChangeTime = 5;
    float DefMotionStartTime = 0.3f;
    float DefMotionEndTime = 0.8f;

protected:
    void OnStart() override;
    void OnUpdate() override;
    int StateValueOf(const AnimatorStateInfo& state) const override;

private:
    static const std::vector<KigaeMotionDetail>* ListOf(const KigaeMotionInfo* info, Type type);
    void FillIdleSlots();
    void DrawSpecialIdle();

    float idlWait = 0;
    const KigaeMotionInfo* useMotionInfo = nullptr;
    Type nowPlayType = Type::Idl;
    int nowPlayIndex = 0;
};

} // namespace VQX::Menu
