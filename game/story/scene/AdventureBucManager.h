#pragma once

#include "game/story/scene/AdventureBuc.h"

namespace VQX::Adv {

// The story's four portrait slots.
class AdventureBucManager : public Component {
public:
    enum EBucPosition { Left, Right, Center, Sub1, Num };

    // None for any other number.
    Ref<AdventureBuc> Slot(int inPosition) const;
    // The first slot that shows her, or none.
    Ref<AdventureBuc> GetBucByCharaID(const std::string& inCharaID) const;

    void Set(int inPosition, Portrait portrait);
    // Into the slot that she has already; else the first that is free; else that of the oldest portrait.
    void SetIdlePosition(Portrait portrait);
    void Close(const std::string& inCharaID);
    void CloseAll();

    // These light the speaker, bring her to the front and dim the others. A character who is not shown changes
    // nothing; a position without a slot dims all.
    void SetTalkChara(const std::string& inTalkCharaID);
    void SetTalkPos(int inPosID);
    void SetBlackOut(const std::string& inCharaID, bool isDimmed);
    void SetBlackOutAll(bool isDimmed);

    void SetMoveReset();

    // Whether any slot is.
    bool IsBusy() const;
    bool IsMove() const;
    bool IsJump() const;

protected:
    void OnCreate() override;

private:
    template <class Test>
    Ref<AdventureBuc> FirstSlot(Test test) const;
    Ref<AdventureBuc> FreeOrOldestSlot() const;
    void Show(Ref<AdventureBuc> slot, Portrait portrait);

    std::array<Ref<AdventureBuc>, Num> mBuc;
    int mOrderID = 0;
};

} // namespace VQX::Adv
