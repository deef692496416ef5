#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"

#include <array>
#include <string>

namespace VQX::Battle {

// A step that loads motions and cut-in pictures in the middle of a sequence; the player waits for the load before the
// next step.
class BattleSeq_Load : public BattleSeq_Base {
public:
    enum class ELoadType { Anim_Entry, Anim_Victory, Anim_Skill, Sprite_Ohgi, Sprite_Chain, Anim_Chain };
    static constexpr int ChainSlots = 4;

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    bool GetWaitObject(Ref<BattleObject> source, TaskHandle& obj) override;
    void ListFields(Fields& fields) override;

    ELoadType loadType = ELoadType::Anim_Entry;
    TaskHandle waitObject;

private:
    using Names = std::array<std::string, ChainSlots>;

    EUpdateResult LoadMotion(const Ref<BattleUnit>& unit, const std::string& code);
    EUpdateResult LoadOhgiPicture(const Ref<BattleUnit>& unit);
    EUpdateResult LoadChainPictures(const Ref<BattleUnit>& unit);
    void StartLoad(const Ref<BattleUnit>& unit, Names names);
    static Task LoadTask(Ref<BattleUnit> unit, Names names, bool isMotion);
};

} // namespace VQX::Battle
