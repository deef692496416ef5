// The operations of `UserPartyData` that hold a preset to its rules.

#include "engine/base/Log.h"
#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"

namespace VQX {

using GameDefine::ELine;
using Slot = UserPartyUnitData;

// Reports only the first conflict found. The same card comes before the same character because a
// card held elsewhere would match both tests, and SetMainUnit_Safe picks its remedy by this one
// answer. A null or empty unit is a success, which allows a slot to be emptied.
UserPartyData::EOrganizeResult
UserPartyData::CheckOrganizeResultMainUnit(int index, const std::shared_ptr<UserUnitCardData>& unit) const
{
    using enum EOrganizeResult;
    if (UserUnitCardData::IsNullOrEmpty(unit))
        return Success;
    if (IsHeld(&Slot::UserUnitCardID, unit->UserCardID(), index))
        return Error_MainUnit_SameUnitAlreadyEquippedInMainUnit;
    if (IsCharacterInOtherSlot(unit->CharacterMasterID_FromMaster(), index))
        return Error_MainUnit_SameCharacterAlreadyEquippedInMainUnit;
    // The index is not passed here, so a card attached to this very slot conflicts as well.
    if (GetUnitData_ByEquipUserUnitID(unit->UserCardID()))
        return Error_MainUnit_SameUnitAlreadyEquippedInEquipUnit;
    return Success;
}

bool UserPartyData::IsCharacterInOtherSlot(const std::string& characterID, int exceptIndex) const
{
    // An empty character id stops the loop before its first step, so cards without one never
    // conflict with each other.
    for (int index = 0; !characterID.empty() && index < UnitFrameNum(); ++index) {
        const Slot& slot = *unitDatas[index];
        if (index != exceptIndex && !slot.IsEmpty() && slot.CharacterMasterID() == characterID)
            return true;
    }
    return false;
}

// Conflicts are gathered as flags, so both can be reported at once, unlike in the main unit check.
UserPartyData::EEquipUnitOrganizeResult
UserPartyData::CheckOrganizeResultEquipUnit(int index, const std::shared_ptr<UserUnitCardData>& unit) const
{
    using enum EEquipUnitOrganizeResult;
    EEquipUnitOrganizeResult result = Success;
    if (UserUnitCardData::IsNullOrEmpty(unit))
        return result;
    // This covers the slot's own main unit too: a card cannot be attached to itself.
    if (IsEquippedMainUnit(unit->UserCardID()))
        Util::OrFlag(result, Error_EquipUnit_SameUnitAlreadyEquippedInMainUnit);
    if (IsHeld(&Slot::UserAppendUnitCardID, unit->UserCardID(), index))
        Util::OrFlag(result, Error_EquipUnit_SameUnitAlreadyEquippedInEquipUnit);
    return result;
}

UserPartyData::EWeaponOrganizeResult
UserPartyData::CheckOrganizeResultEquipWeapon(int index, const std::shared_ptr<UserWeaponData>& weapon) const
{
    using enum EWeaponOrganizeResult;
    EWeaponOrganizeResult result = Success;
    if (UserWeaponData::IsNullOrEmpty(weapon))
        return result;
    // An unknown weapon is only logged; it sets no flag, and the checks below still run.
    if (!GameManager::GetMasterData_Weapon(weapon->MasterWeaponID()))
        Log::Error("unknown weapon. master_weapon_id={0}", weapon->MasterWeaponID());

    const UnitSlot slot = GetUnitData(index);
    // An empty slot has no wielder to object, so only the search of the other slots can refuse a
    // weapon there.
    const auto wielder = Slot::IsNullOrEmpty(slot) ? nullptr : slot->readUserUnitCardData;
    if (wielder && !wielder->IsPossibleEquipWeapon(weapon))
        Util::OrFlag(result, Error_EquipWeapon_NotPossible_Equip);
    if (IsHeld(&Slot::UserWeaponID, weapon->UserWeaponID(), index))
        Util::OrFlag(result, Error_EquipWeapon_AlreadyEquippedInParty);
    return result;
}

UserPartyData::EAmuletOrganizeResult
UserPartyData::CheckOrganizeResultEquipAmulet(int index, const std::shared_ptr<UserAmuletData>& amulet) const
{
    using enum EAmuletOrganizeResult;
    // A null amulet is held by nobody, so taking an amulet off is a success.
    const bool isHeld = amulet && IsHeld(&Slot::UserAmuletID, amulet->UserAmuletID(), index);
    return isHeld ? Error_EquipAmulet_AlreadyEquippedInParty : Success;
}

// The flags for the card's own state add up, and at most one flag for the slots joins them. No
// index is taken, so a card also conflicts with the slot it already sits in.
UserPartyData::ESuppportOrganizeResult
UserPartyData::CheckOrganizeResultSupport(const std::shared_ptr<UserSupportCardData>& card) const
{
    using enum ESuppportOrganizeResult;
    ESuppportOrganizeResult result = Success;
    if (UserSupportCardData::IsNullOrEmpty(card))
        return result;
    if (card->IsMaterialCard_FromMaster())
        Util::OrFlag(result, Error_Support_MaterialCard);
    if (card->IsExpedition_Doing())
        Util::OrFlag(result, Error_Support_Expedition_Doing);
    if (card->IsExpedition_Wait())
        Util::OrFlag(result, Error_Support_Expedition_Wait);

    // The first slot with a match decides. The very same card gives Error_Support_Equipped, and
    // another card with the same master id gives Error_Support_SameSupportEquipped.
    for (const auto& slot : supportDatas) {
        const auto held = slot->IsEmpty() ? nullptr : slot->readUserSupportCardData;
        const bool isThisCard = held && held->UserCardID() == card->UserCardID();
        if (isThisCard || (held && held->MasterCardID() == card->MasterCardID())) {
            Util::OrFlag(result, isThisCard ? Error_Support_Equipped : Error_Support_SameSupportEquipped);
            break;
        }
    }
    return result;
}

bool UserPartyData::CheckSupport(const std::shared_ptr<UserSupportCardData>& card) const
{
    return CheckOrganizeResultSupport(card) == ESuppportOrganizeResult::Success;
}

// The setters take their record by value: it may be the cached record of a slot that they clear.
void UserPartyData::SetMainUnit_Safe(int index, std::shared_ptr<UserUnitCardData> unit, bool isRunEvent)
{
    using enum EOrganizeResult;
    if (!IsIndexOf(unitDatas, index))
        return;

    // The conflict is resolved before the card is written to its new slot; afterwards a search by
    // its id could find the new slot instead of the old one. A conflict implies that the unit is
    // not null, so the branches may dereference it.
    const EOrganizeResult conflict = CheckOrganizeResultMainUnit(index, unit);
    if (conflict == Error_MainUnit_SameUnitAlreadyEquippedInMainUnit)
        GetUnitData_ByMainUnitUserID(unit->UserCardID())->Clear();
    else if (conflict == Error_MainUnit_SameCharacterAlreadyEquippedInMainUnit)
        GetUnitData_ByMainUnitCharacterMasterID(unit->CharacterMasterID_FromMaster())->Clear();
    else if (conflict == Error_MainUnit_SameUnitAlreadyEquippedInEquipUnit)
        GetUnitData_ByEquipUserUnitID(unit->UserCardID())->SetEquipUnit(0);

    // Id 0 empties the slot. If it was the leader's, the next call passes the lead to a filled
    // slot.
    unitDatas[index]->SetMainUnit(unit ? unit->UserCardID() : 0);
    _checkAndAdjustCorrectLeaderLocation();
    // Takes away what the new unit cannot keep, such as a weapon it cannot wield, and clears
    // whatever is left in an emptied slot.
    _checkAndAdjustCorrectUnitEquips();
    RunEventIf(isRunEvent);
}

void UserPartyData::SetEquipUnit_Safe(int index, std::shared_ptr<UserUnitCardData> unit, bool isRunEvent)
{
    using enum EEquipUnitOrganizeResult;
    if (!IsIndexOf(unitDatas, index))
        return;

    const EEquipUnitOrganizeResult conflicts = CheckOrganizeResultEquipUnit(index, unit);
    if (Util::TstFlag(conflicts, Error_EquipUnit_SameUnitAlreadyEquippedInEquipUnit))
        GetUnitData_ByEquipUserUnitID(unit->UserCardID())->SetEquipUnit(0);
    else if (Util::TstFlag(conflicts, Error_EquipUnit_SameUnitAlreadyEquippedInMainUnit))
        GetUnitData_ByMainUnitUserID(unit->UserCardID())->Clear();

    unitDatas[index]->SetEquipUnit(unit ? unit->UserCardID() : 0);
    // Taking the card out of its main slot may have removed the leader, so the lead is settled
    // again.
    _checkAndAdjustCorrectLeaderLocation();
    RunEventIf(isRunEvent);
}

void UserPartyData::SetEquipWeapon_Safe(int index, std::shared_ptr<UserWeaponData> weapon, bool isRunEvent)
{
    using enum EWeaponOrganizeResult;
    if (!IsIndexOf(unitDatas, index))
        return;

    // A sword that another slot holds moves even to a unit who cannot wield it; the correction then removes it.
    const EWeaponOrganizeResult conflicts = CheckOrganizeResultEquipWeapon(index, weapon);
    if (Util::TstFlag(conflicts, Error_EquipWeapon_AlreadyEquippedInParty))
        GetUnitData_ByEquipUserWeaponID(weapon->UserWeaponID())->SetEquipWeapon(0);
    // The whole set of flags is compared, so the weapon is refused only when being unable to wield
    // it is the sole conflict. A null weapon has no conflicts and writes 0.
    if (conflicts != Error_EquipWeapon_NotPossible_Equip)
        unitDatas[index]->SetEquipWeapon(weapon ? weapon->UserWeaponID() : 0);
    RunEventIf(isRunEvent);
}

void UserPartyData::SetEquipAmulet_Safe(int index, std::shared_ptr<UserAmuletData> amulet, bool isRunEvent)
{
    if (!IsIndexOf(unitDatas, index))
        return;
    // The check has one kind of failure, an amulet held by another slot, so the amulet is not null
    // in this branch.
    if (CheckOrganizeResultEquipAmulet(index, amulet) != EAmuletOrganizeResult::Success)
        GetUnitData_ByEquipUserAmuletID(amulet->UserAmuletID())->SetEquipAmulet(0);
    unitDatas[index]->SetEquipAmulet(amulet ? amulet->UserAmuletID() : 0);
    RunEventIf(isRunEvent);
}

void UserPartyData::SetFormation_Safe(const std::shared_ptr<UserFormationData>& formation, bool isRunEvent)
{
    UserFormationID = formation ? formation->UserFormationID() : 0;
    // The record is looked up by the id just stored and not taken from the argument, so the id
    // must be set first.
    readUserFormationData = GameManager::GetUserData().GetUserData_Formation_ByID(UserFormationID());
    RunEventIf(isRunEvent);
}

// Conflicts are refused here and not resolved: a card held by another slot stays there, and the
// result is false. A null or empty card passes the check and empties the slot.
bool UserPartyData::SetSupport_Safe(int index, const std::shared_ptr<UserSupportCardData>& card, bool isRunEvent)
{
    if (!IsIndexOf(supportDatas, index) || !CheckSupport(card))
        return false;
    supportDatas[index]->SetSupport(UserSupportCardData::IsNullOrEmpty(card) ? 0 : card->UserCardID());
    RunEventIf(isRunEvent);
    return true;
}

// The index of the empty slot still goes through the other overload's range check, so one outside
// the slots gives false and changes nothing.
bool UserPartyData::SetSupport_Safe(const std::shared_ptr<UserSupportCardData>& card, bool isRunEvent)
{
    return SetSupport_Safe(GetSupportEmptyIndex(), card, isRunEvent);
}

void UserPartyData::RemoveWeapons(bool isRunEvent)
{
    // With isRunEvent set, the event runs once for each slot, even one that held no weapon. The
    // two methods below work the same way.
    for (int index = 0; index < UnitFrameNum(); ++index)
        SetEquipWeapon_Safe(index, nullptr, isRunEvent);
}

void UserPartyData::RemoveAmulets(bool isRunEvent)
{
    for (int index = 0; index < UnitFrameNum(); ++index)
        SetEquipAmulet_Safe(index, nullptr, isRunEvent);
}

void UserPartyData::RemoveEquipUnits(bool isRunEvent)
{
    for (int index = 0; index < UnitFrameNum(); ++index)
        SetEquipUnit_Safe(index, nullptr, isRunEvent);
}

void UserPartyData::ChangeLeader(int index)
{
    if (!IsIndexOf(unitDatas, index))
        return;
    // Sets the flag on one slot and takes it from the rest in the same pass, so two slots never
    // lead together.
    for (const auto& slot : unitDatas)
        slot->SetLeader(slot == unitDatas[index]);
    RunEventChangeParty();
}

void UserPartyData::SetUnitLine_Safe(int index, ELine line)
{
    if (const UnitSlot slot = GetUnitData(index))
        slot->SetLine(line);
    RunEventChangeParty();
}

void UserPartyData::ChangeLine_Safe(int index)
{
    const UnitSlot slot = GetUnitData(index);
    // Anything but the back line, a missing slot included, asks for the back line;
    // SetUnitLine_Safe then skips a missing slot.
    SetUnitLine_Safe(index, slot && slot->Line() == ELine::Back ? ELine::Front : ELine::Back);
}

void UserPartyData::ExchangeUnitData(int firstIndex, int secondIndex)
{
    // The swap needs `first` to be separate from the slot itself: the first assignment below
    // overwrites that slot, and the second would otherwise give the other slot its own content
    // back.
    const UnitSlot first = GetUnitData(firstIndex, true);
    const UnitSlot second = GetUnitData(secondIndex, true);
    if (!first || !second)
        return;
    *unitDatas[firstIndex] = *second;
    *unitDatas[secondIndex] = *first;
    RunEventChangeParty();
}

void UserPartyData::CheckAndAdjustCorrectData(bool isRunEvent)
{
    // Equipment comes first because correcting a slot can empty the leader's, and the lead must
    // then pass on. Both results are stored before they are combined; calling the methods inside
    // the `||` would skip the second after a removal.
    const bool hasRemoved = _checkAndAdjustCorrectUnitEquips();
    const bool hasNewLeader = _checkAndAdjustCorrectLeaderLocation();
    RunEventIf(isRunEvent && (hasRemoved || hasNewLeader));
}

// Whether it appointed a new leader.
bool UserPartyData::_checkAndAdjustCorrectLeaderLocation()
{
    if (const UnitSlot leader = GetLeaderUnitData()) {
        if (!leader->IsEmpty())
            return false;
        // The flag leaves the empty slot before a successor gets it, so that two slots do not
        // carry it.
        leader->SetLeader(false);
    }
    const UnitSlot successor = FindRecord(unitDatas, std::not_fn(&Slot::IsEmpty));
    if (successor)
        successor->SetLeader(true);
    // A party with no filled slot is left without a leader and gives false.
    return successor != nullptr;
}

// Whether it removed anything from a filled slot.
bool UserPartyData::_checkAndAdjustCorrectUnitEquips()
{
    // Empty slots are cleared before any filled slot is checked. Otherwise a sword left behind in
    // empty slot 0 would count as held, and slot 2 would lose the same sword.
    for (const auto& slot : unitDatas) {
        if (slot->IsEmpty())
            slot->Clear();
    }
    bool hasRemoved = false;
    // Of two slots that hold the same item, the earlier loses it. With one sword in slots 0 and 2,
    // slot 0 is checked while slot 2 still holds it and drops it; slot 2 then finds no other
    // holder and keeps it.
    for (int index = 0; index < UnitFrameNum(); ++index)
        hasRemoved |= CorrectSlot(index);
    return hasRemoved;
}

bool UserPartyData::CorrectSlot(int index)
{
    Slot& slot = *unitDatas[index];
    // A copy from before the corrections, so that the comparison at the end notices any kind of
    // removal.
    const Slot before = slot;
    // The unit is settled first because the weapon check asks the slot's unit whether it can wield
    // the weapon.
    if (CheckOrganizeResultMainUnit(index, slot.readUserUnitCardData) != EOrganizeResult::Success)
        slot.Clear();
    if (CheckOrganizeResultEquipUnit(index, slot.readUserAppendUnitCardData) != EEquipUnitOrganizeResult::Success)
        slot.SetEquipUnit(0);
    if (CheckOrganizeResultEquipWeapon(index, slot.readUserWeaponData) != EWeaponOrganizeResult::Success)
        slot.SetEquipWeapon(0);
    if (CheckOrganizeResultEquipAmulet(index, slot.readUserAmuletData) != EAmuletOrganizeResult::Success)
        slot.SetEquipAmulet(0);
    return !slot.Compare(before);
}

void UserPartyData::RunEventIf(bool isRunEvent) const
{
    if (isRunEvent)
        RunEventChangeParty();
}

} // namespace VQX
