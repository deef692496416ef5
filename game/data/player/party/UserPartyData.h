#pragma once

#include "engine/base/Event.h"
#include "game/core/define/Limits.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"

#include <span>

namespace VQX {

struct DebugPartyInitDesc;
class UserData;

// A party preset: a formation, four unit slots and eight support slots. Its rules, in PartyRules.cpp, look at this one
// preset only: the same unit or sword may be in several.
class UserPartyData {
public:
    enum class EOrganizeResult {
        Success,
        Error_Party_MainUnitSlotAllEmpty,
        Error_MainUnit_SameUnitAlreadyEquippedInMainUnit,
        Error_MainUnit_SameCharacterAlreadyEquippedInMainUnit,
        Error_MainUnit_SameUnitAlreadyEquippedInEquipUnit,
        Error_Invalid,
    };
    // The other results are bits: test them with `Util::TstFlag`.
    enum class EEquipUnitOrganizeResult {
        Success = 0,
        Error_EquipUnit_SameUnitAlreadyEquippedInMainUnit = 1 << 0,
        Error_EquipUnit_SameUnitAlreadyEquippedInEquipUnit = 1 << 1,
    };
    enum class EWeaponOrganizeResult {
        Success = 0,
        Error_EquipWeapon_AlreadyEquippedInParty = 1 << 0,
        Error_EquipWeapon_NotPossible_Equip = 1 << 1,
    };
    enum class EAmuletOrganizeResult {
        Success = 0,
        Error_EquipAmulet_AlreadyEquippedInParty = 1 << 0,
    };
    enum class ESuppportOrganizeResult {
        Success = 0,
        Error_Support_SameSupportEquipped = 1 << 0, // another card of the same master id
        Error_Support_Equipped = 1 << 1,
        Error_Support_Expedition_Doing = 1 << 2,
        Error_Support_Expedition_Wait = 1 << 3,
        Error_Support_MaterialCard = 1 << 4,
    };
    using UnitSlot = std::shared_ptr<UserPartyUnitData>;
    using SupportSlot = std::shared_ptr<UserPartySupportData>;

    static bool IsNullOrEmpty(const std::shared_ptr<const UserPartyData>& party) { return !party || party->IsEmpty(); }

    UserPartyData();

    // Filling, clearing, copying and re-reading do not raise this.
    Event<const UserPartyData&> EventChangeParty;
    void RunEventChangeParty() const { EventChangeParty.Raise(*this); }

    void SetData_Deep(const ResponseUserPartyData_Deep& row);
    void PVESetData_Deep(const PVEResponseUserPartyData_Deep& row);
    // A selected party of preset id 0 and owner 1, for developers' tests, with records of its own made from the master
    // ids of the description. No flow calls it.
    void SetData_Debug(const DebugPartyInitDesc& desc);
    void UpdateReadDeepData_FromLocal();
    // Empties every slot id that names nothing `owner` holds, then re-reads the records.
    void LeaveOutWhatIsNotOwned(const UserData& owner);
    void UpdateSupportReadData_FromLocal();
    // The preset's id and selection are only copied when `isDeep`; the owner's name never is.
    void Copy(const UserPartyData& source, bool isDeep);
    std::shared_ptr<UserPartyData> Clone() const;
    // The selection, the owner's name and the cached records take no part.
    bool Compare(const UserPartyData& other) const;

    void Clear();
    void ClearParty();
    void ClearPartySupportExcept();
    void ClearMainUnit();
    void ClearSupport();
    void ClearFormation();

    bool IsEmpty() const { return UserOrganizationPresetID() < 1; }
    bool IsFormationEmpty() const { return UserFormationID() == 0; }
    void SetSelected(bool isSelected);

    // The slots, and how many of them are filled.
    int UnitFrameNum() const { return GameDefine::PARTY_USER_UNIT_MAX; }
    int SupportFrameNum() const { return GameDefine::PARTY_SUPPORT_MAX; }
    int UnitDataNum() const;
    int SupportDataSetNum() const;
    bool IsUnitSetMax() const { return UnitDataNum() >= UnitFrameNum(); }

    // These give the first slot that matches, filled or not, or none.
    UnitSlot GetUnitData(int index, bool isClone = false) const;
    UnitSlot GetLeaderUnitData(bool isClone = false) const;
    UnitSlot GetUnitData_ByMainUnitUserID(int id, bool isClone = false) const;
    UnitSlot GetUnitData_ByEquipUserWeaponID(int id, bool isClone = false) const;
    UnitSlot GetUnitData_ByEquipUserUnitID(int id, bool isClone = false) const;
    UnitSlot GetUnitData_ByEquipUserAmuletID(int id, bool isClone = false) const;
    UnitSlot GetUnitData_ByMainUnitCharacterMasterID(const std::string& id, bool isClone = false) const;
    SupportSlot GetSupportData(int index, bool isClone = false) const;
    std::vector<UnitSlot> GetUnitDatas(bool isClone = false) const;
    std::vector<int> SupportUserIDLists() const;
    // -1 when all are filled.
    int GetSupportEmptyIndex() const;

    // These look at filled slots only.
    bool IsEquippedMainUnit(int id) const { return IsHeld(&UserPartyUnitData::UserUnitCardID, id); }
    bool IsEquippedWeapon(int id) const { return IsHeld(&UserPartyUnitData::UserWeaponID, id); }
    bool IsEquippedAppendUnit(int id) const { return IsHeld(&UserPartyUnitData::UserAppendUnitCardID, id); }
    bool IsEquippedAmulet(int id) const { return IsHeld(&UserPartyUnitData::UserAmuletID, id); }

    std::vector<GameDefine::ELine> UnitDataLine() const;
    void SetUnitDataLine(std::span<const GameDefine::ELine> lines);

    // Why something may not go into a slot. None, or an empty record, always may.
    EOrganizeResult CheckOrganizeResultMainUnit(int index, const std::shared_ptr<UserUnitCardData>& unit) const;
    EEquipUnitOrganizeResult CheckOrganizeResultEquipUnit(int index,
                                                          const std::shared_ptr<UserUnitCardData>& unit) const;
    EWeaponOrganizeResult CheckOrganizeResultEquipWeapon(int index,
                                                         const std::shared_ptr<UserWeaponData>& weapon) const;
    EAmuletOrganizeResult CheckOrganizeResultEquipAmulet(int index,
                                                         const std::shared_ptr<UserAmuletData>& amulet) const;
    ESuppportOrganizeResult CheckOrganizeResultSupport(const std::shared_ptr<UserSupportCardData>& card) const;
    bool CheckSupport(const std::shared_ptr<UserSupportCardData>& card) const;
    bool CheckSupportParty() const { return GetSupportEmptyIndex() < 0; }

    // These settle a conflict by taking the thing away from where it was. None empties the place.
    void SetMainUnit_Safe(int index, std::shared_ptr<UserUnitCardData> unit, bool isRunEvent);
    void SetEquipUnit_Safe(int index, std::shared_ptr<UserUnitCardData> unit, bool isRunEvent);
    void SetEquipWeapon_Safe(int index, std::shared_ptr<UserWeaponData> weapon, bool isRunEvent);
    void SetEquipAmulet_Safe(int index, std::shared_ptr<UserAmuletData> amulet, bool isRunEvent);
    void SetFormation_Safe(const std::shared_ptr<UserFormationData>& formation, bool isRunEvent);
    // A support card is refused instead. The second form takes the first empty slot.
    bool SetSupport_Safe(int index, const std::shared_ptr<UserSupportCardData>& card, bool isRunEvent);
    bool SetSupport_Safe(const std::shared_ptr<UserSupportCardData>& card, bool isRunEvent);
    void RemoveWeapons(bool isRunEvent);
    void RemoveAmulets(bool isRunEvent);
    void RemoveEquipUnits(bool isRunEvent);

    // These always raise the event.
    void ChangeLeader(int index);
    void SetUnitLine_Safe(int index, GameDefine::ELine line);
    void ChangeLine_Safe(int index);
    void ExchangeUnitData(int firstIndex, int secondIndex);

    // Repairs the unit slots: of two placements that clash the one in the lower slot goes, and a filled slot leads.
    void CheckAndAdjustCorrectData(bool isRunEvent);

    // 0 for a party without a leader.
    int CalcCombatPower() const;
    int CalcParameter(int index, GameDefine::EUnitParameterType type) const;
    ParamCalculator::SFormationParamElement CreateFormationCalcParamElement(int index) const;

    PlayerFlag IsSelected;
    PlayerInt UserOrganizationPresetID;
    PlayerInt UserID;
    PlayerText UserName; // only of another player's party
    PlayerInt UserFormationID;
    std::shared_ptr<UserFormationData> readUserFormationData;

private:
    using SlotId = PlayerInt UserPartyUnitData::*;

    template <class Row>
    void SetDeepRow(const Row& row);
    void SetDebugUnit(int index, const DebugPartyInitDesc& desc);
    void SetDebugFormation(const std::string& formationMasterID);
    UnitSlot FindSlot(SlotId place, int id, bool isClone) const;
    bool IsHeld(SlotId place, int id, int exceptIndex = -1) const;
    bool IsCharacterInOtherSlot(const std::string& characterID, int exceptIndex) const;
    void RunEventIf(bool isRunEvent) const;
    bool _checkAndAdjustCorrectLeaderLocation();
    bool _checkAndAdjustCorrectUnitEquips();
    bool CorrectSlot(int index);

    std::array<UnitSlot, GameDefine::PARTY_USER_UNIT_MAX> unitDatas;
    std::array<SupportSlot, GameDefine::PARTY_SUPPORT_MAX> supportDatas;
};

} // namespace VQX
