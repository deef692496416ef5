#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

#include <string>
#include <variant>

namespace VQX {

// An event boost that one card, sword or amulet of a party earns.
class BoostEffectParam {
public:
    enum class EPartyBoostOwnerType { None = -1, MainUnit, EquipWeapon, EquipAmulet, EquipUnit, Support };
    using OwnerRecord = std::variant<std::shared_ptr<UserUnitCardData>, std::shared_ptr<UserWeaponData>,
                                     std::shared_ptr<UserAmuletData>, std::shared_ptr<UserSupportCardData>>;

    // `target` is the main unit of the owner's slot; a support card has none.
    BoostEffectParam(std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT> effect, EPartyBoostOwnerType ownerType,
                     bool isFriend, int playerUserID, OwnerRecord owner, std::shared_ptr<UserUnitCardData> target);

    const MASTERDATA_EVENT_BOOST_EFFECT& EffectMaster() const { return *effectMaster; }
    std::string EffectID() const;
    // Whether it is a battle boost for the target unit alone.
    bool IsSelfBoost() const;
    bool IsFriend() const { return isFriend; }
    int PlayerUserID() const { return playerUserID; }

    EPartyBoostOwnerType OwnerType() const { return ownerType; }
    const OwnerRecord& Owner() const { return owner; }
    // None where the owner is of another kind.
    std::shared_ptr<UserUnitCardData> Owner_Unit() const;
    std::shared_ptr<UserWeaponData> Owner_Weapon() const;
    std::shared_ptr<UserAmuletData> Owner_Amulet() const;
    std::shared_ptr<UserSupportCardData> Owner_Support() const;
    int GetOwnerUserID() const;

    const std::shared_ptr<UserUnitCardData>& TargetUnit() const { return targetUnit; }
    int TargetUnitPlayerUserID() const;
    int TargetUnitUnitUserID() const;

    int Value() const;
    std::string NameText() const;
    std::string UnitStr() const;
    std::string ExplainText() const;

private:
    std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT> effectMaster;
    EPartyBoostOwnerType ownerType;
    bool isFriend;
    int playerUserID;
    OwnerRecord owner;
    std::shared_ptr<UserUnitCardData> targetUnit;
};

// The boosts of one campaign type that are shown as one line.
class BoostEffectParamTotal {
public:
    explicit BoostEffectParamTotal(GameDefine::CampaignType type) : eventCampaignType(type) {}

    // Whether the boost belongs on this line: of its type, and for the same item, stamina or card.
    bool IsCheckGroup(const BoostEffectParam& boost) const;
    void AddParam(const BoostEffectParam& boost) { effects.push_back(boost); }

    GameDefine::CampaignType EventCampaignType() const { return eventCampaignType; }
    int TotalValue() const;
    std::string NameText() const { return effects.empty() ? "" : effects.front().NameText(); }
    std::string UnitStr() const { return effects.empty() ? "" : effects.front().UnitStr(); }

private:
    GameDefine::CampaignType eventCampaignType;
    std::vector<BoostEffectParam> effects;
};

} // namespace VQX
