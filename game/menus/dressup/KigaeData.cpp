/*
 * Gathers the looks, swords and motions a character can show, from the master tables, the player's
 * own data and a motion table. CreateCharDetailsList makes one CharDetails for each listed
 * character the player has a card of, and its constructor fills the lists. UnitData then picks one
 * look and one sword from a CharDetails, by index or by ids, so the order of those lists matters
 * to whoever keeps an index. The motion loads run apart from this as coroutines that hand body and
 * face clips to a callback.
 */
#include "game/menus/dressup/KigaeData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"
#include "game/data/player/wardrobe/UserCostumeData.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu::KigaeData {

namespace {

constexpr int CharacterCount = 24;
constexpr const char* AnyCharacter = "OVRA_9999";
// The second idle is the one offered; a row with a single idle offers none.
constexpr std::size_t SpecialIdleIndex = 1;
constexpr std::size_t IdPrefixLength = 5; // "OVRA_"
constexpr std::string_view MotionBundlePrefix = "mot/pose/mot_";
constexpr std::string_view FaceClipSuffix = "_brend";

// An owned id is decimal text; anything else finds nothing.
int OwnedId(const std::string& text)
{
    return Strings::ParseInt(text).value_or(0);
}

std::string CostumeNameOf(const std::string& cstId)
{
    const auto row = GameManager::GetMasterData_Costume(cstId);
    return row ? row->CostumeName() : std::string();
}

bool MayHold(const MASTER_DATA_WEAPON& weapon, const std::string& charId)
{
    const std::vector<std::string> allowed = weapon.GetEquipmentCharaIdList();
    return std::ranges::any_of(allowed,
                               [&charId](const std::string& id) { return id == charId || id == AnyCharacter; });
}

// Copies the detail, so the list entry owns one that is separate from the table's row.
std::shared_ptr<KigaeMotionDetail> Shared(const KigaeMotionDetail& detail)
{
    return std::make_shared<KigaeMotionDetail>(detail);
}

} // namespace

// OVRA_0007 gives CST_0007_0007. An id no longer than the prefix leaves the number empty and gives
// CST__.
std::string DefaultCostumeId(const std::string& charId)
{
    const std::string number = charId.size() > IdPrefixLength ? charId.substr(IdPrefixLength) : std::string();
    return fmt::format("CST_{0}_{0}", number);
}

// A look

void CostumeInfo::SetDataNow(const std::string& inCharId)
{
    // Starts from the default costume with no accessories, then overwrites these with what the
    // player's equip record names. If there is no record, or its body costume is not found, the
    // default stays; an accessory that is not found is left blank.
    isEquip = true;
    charId = inCharId;
    cardData = nullptr;
    cstId = DefaultCostumeId(inCharId);
    acsId00.clear();
    acsId01.clear();
    acsId02.clear();

    const UserData& player = GameManager::GetUserData();
    if (const auto equip = player.GetUserData_CharacterEquip_ById(inCharId, false)) {
        if (const auto costume = player.CostumeSack().GetDataById(OwnedId(equip->EquipBodyUserCostumeID())))
            cstId = costume->CostumeMasterID();
        const auto accessory = [&player](const std::string& owned) {
            const auto found = player.AccessorySack().GetDataById(OwnedId(owned));
            return found ? found->AccessoryMasterID() : std::string();
        };
        acsId00 = accessory(equip->EquipAccUserCostumeID01());
        acsId01 = accessory(equip->EquipAccUserCostumeID02());
        acsId02 = accessory(equip->EquipAccUserCostumeID03());
    }
    SetCostumeName();
}

void CostumeInfo::SetData(const std::shared_ptr<UserUnitCardData>& inCardData)
{
    // The card must not be null. The costume comes from the card's master row, and each of that
    // costume's three accessories is taken only if the player owns it; otherwise its slot is
    // blank.
    isEquip = false;
    cardData = inCardData;
    charId = inCardData->CharacterMasterID_FromMaster();
    cstId = inCardData->readMasterUnitCard ? inCardData->readMasterUnitCard->CostumeMasterID() : std::string();
    SetCostumeName();

    const auto costume = GameManager::GetMasterData_Costume(cstId);
    const UserData& player = GameManager::GetUserData();
    const auto ownedAccessory = [&](int slot) {
        const std::string id = costume ? costume->AccCostumeMasterID(slot) : std::string();
        return !id.empty() && player.AccessorySack().GetDataByAccessoryMasterId(id) ? id : std::string();
    };
    acsId00 = ownedAccessory(0);
    acsId01 = ownedAccessory(1);
    acsId02 = ownedAccessory(2);
}

void CostumeInfo::SetData(const std::string& inCharId, const std::string& inCstId)
{
    isEquip = false;
    cardData = nullptr;
    charId = inCharId;
    cstId = inCstId;
    acsId00.clear();
    acsId01.clear();
    acsId02.clear();
    SetCostumeName();
}

void CostumeInfo::SetCostumeName()
{
    CostumeName = CostumeNameOf(cstId);
}

// A character

CharDetails::CharDetails(const std::string& inCharId) : charId(inCharId)
{
    // Gives the default look alone: the player's data is not read, and no swords or motions are
    // added.
    CostumeInfo& look = costumeList.emplace_back();
    look.charId = inCharId;
    look.cstId = DefaultCostumeId(inCharId);
}

// Without a motion table the character gets just the look worn now, with no swords or motions;
// with one, looks, swords and motions are all gathered.
CharDetails::CharDetails(const std::string& inCharId, const KigaeMotionTable* motionTable) : charId(inCharId)
{
    if (!motionTable) {
        costumeList.emplace_back().SetDataNow(inCharId);
        return;
    }
    AddLooks();
    AddWeapons();
    AddMotions(*motionTable);
}

// The order is the worn look, the looks of this character's cards, then owned costumes, and
// UnitData's look index counts in it. Only the owned costumes are checked against ids already
// listed, so a card's look may repeat the worn costume.
void CharDetails::AddLooks()
{
    costumeList.emplace_back().SetDataNow(charId);
    const UserData& player = GameManager::GetUserData();
    for (const auto& card : player.UnitCardSack().DataList()) {
        if (card && card->CharacterMasterID_FromMaster() == charId)
            costumeList.emplace_back().SetData(card);
    }
    for (const auto& costume : player.CostumeSack().GetDatasByCharacterMasterId(charId)) {
        if (!costume)
            continue;
        const std::string id = costume->CostumeMasterID();
        if (std::ranges::none_of(costumeList, [&id](const CostumeInfo& look) { return look.cstId == id; }))
            costumeList.emplace_back().SetData(charId, id);
    }
}

// A weaker sword of the same name that was listed before a stronger one gives way to it; one listed after stays.
void CharDetails::AddWeapons()
{
    for (const auto& owned : GameManager::GetUserData().WeaponSack().DataList()) {
        if (!owned)
            continue;
        const std::string masterId = owned->MasterWeaponID();
        if (std::ranges::any_of(weaponList, [&masterId](const auto& row) { return row->WeaponMasterID() == masterId; }))
            continue;
        const auto row = GameManager::GetMasterData_Weapon(masterId);
        if (!row || !MayHold(*row, charId))
            continue;
        // With a rarity 3 sword listed, a rarity 4 one of the same name removes it; one of equal
        // rarity does not, and both stay.
        std::erase_if(weaponList, [&row](const auto& listed) {
            return listed->WeaponName() == row->WeaponName() && listed->Rarity() < row->Rarity();
        });
        weaponList.push_back(row);
    }
    // Row 0 stands for no sword, which is why UnitData searches from 1. It goes in after the loop
    // because the checks there dereference the listed rows and would fail on a null.
    weaponList.insert(weaponList.begin(), nullptr);
}

// A character without a row in the table gets no motions, not even the extra one. Names in the
// after and touch groups count from 1.
void CharDetails::AddMotions(const KigaeMotionTable& motionTable)
{
    motionInfo = motionTable.Find(charId);
    if (!motionInfo)
        return;
    motionList.clear();
    if (motionInfo->idlList.size() > SpecialIdleIndex)
        motionList.push_back({.strName = MotionIdle, .data = Shared(motionInfo->idlList[SpecialIdleIndex])});
    for (std::size_t index = 0; index < motionInfo->afterList.size(); ++index)
        motionList.push_back(
            {.strName = fmt::format("{}{}", MotionAfter, index + 1), .data = Shared(motionInfo->afterList[index])});
    for (std::size_t index = 0; index < motionInfo->touchList.size(); ++index)
        motionList.push_back(
            {.strName = fmt::format("{}{}", MotionTouch, index + 1), .data = Shared(motionInfo->touchList[index])});
    motionList.push_back({.strName = MotionExtra, .assetName = MotionExtraAsset});
}

// The pointer leads into motionList and may dangle once that list changes; null means that no
// motion has this name.
const MotionInfo* CharDetails::GetMotionInfo(const std::string& inName) const
{
    const auto found = std::ranges::find(motionList, inName, &MotionInfo::strName);
    return found == motionList.end() ? nullptr : &*found;
}

// A chosen look

void UnitData::Clear()
{
    charData = nullptr;
    costumeInfo = nullptr;
    wpnMasterData = nullptr;
    cstIdx = -1;
    wpnIdx = -1;
}

// The look is copied, so later changes to the character's list do not reach it, while the sword
// row is shared. An index out of range leaves its part null but is still stored; sword index 0
// also means no sword.
void UnitData::SetData(std::shared_ptr<CharDetails> inData, int inCstIdx, int inWpnIdx)
{
    charData = std::move(inData);
    cstIdx = inCstIdx;
    wpnIdx = inWpnIdx;
    costumeInfo = charData && IsIndexOf(charData->costumeList, inCstIdx)
                      ? std::make_shared<CostumeInfo>(charData->costumeList[inCstIdx])
                      : nullptr;
    wpnMasterData = charData && inWpnIdx >= 0 && IsIndexOf(charData->weaponList, inWpnIdx)
                        ? charData->weaponList[inWpnIdx]
                        : nullptr;
}

void UnitData::SetData(std::shared_ptr<CharDetails> inData, const std::string& inCstId, const std::string& inAcsId00,
                       const std::string& inAcsId01, const std::string& inAcsId02, const std::string& inWpnId)
{
    // The costume need not be in the character's list, so cstIdx stays -1. An empty sword id, or a
    // null character, leaves no sword and wpnIdx at -1.
    charData = std::move(inData);
    cstIdx = -1;
    wpnIdx = -1;
    wpnMasterData = nullptr;
    costumeInfo = std::make_shared<CostumeInfo>();
    costumeInfo->charId = charData ? charData->charId : std::string();
    costumeInfo->cstId = inCstId;
    costumeInfo->acsId00 = inAcsId00;
    costumeInfo->acsId01 = inAcsId01;
    costumeInfo->acsId02 = inAcsId02;
    if (inWpnId.empty() || !charData)
        return;

    const auto& swords = charData->weaponList;
    for (int index = 1; index < static_cast<int>(swords.size()); ++index) {
        if (swords[index] && swords[index]->WeaponMasterID() == inWpnId) {
            wpnIdx = index;
            wpnMasterData = swords[index];
            return;
        }
    }
    // An unknown sword falls back to the first one she may hold.
    constexpr int FirstSword = 1;
    // A list with just the null row has size 1, so this test fails and no sword is set.
    if (IsIndexOf(swords, FirstSword)) {
        wpnIdx = FirstSword;
        wpnMasterData = swords[FirstSword];
    }
}

std::string UnitData::charId() const
{
    return costumeInfo ? costumeInfo->charId : std::string();
}

std::string UnitData::cstId() const
{
    return costumeInfo ? costumeInfo->cstId : std::string();
}

std::string UnitData::acsId00() const
{
    return costumeInfo ? costumeInfo->acsId00 : std::string();
}

std::string UnitData::acsId01() const
{
    return costumeInfo ? costumeInfo->acsId01 : std::string();
}

std::string UnitData::acsId02() const
{
    return costumeInfo ? costumeInfo->acsId02 : std::string();
}

std::string UnitData::wpnId() const
{
    return wpnMasterData ? wpnMasterData->WeaponMasterID() : std::string();
}

std::string UnitData::wpnModelId() const
{
    return wpnMasterData ? wpnMasterData->ModelMasterID() : std::string();
}

// Motion loads

Task LoadMotionAnim(std::string inAssetName, MotionClipsCallback callBack)
{
    // The name and the callback are taken by value because the coroutine still uses them after it
    // has suspended.
    const std::string bundle = std::string(MotionBundlePrefix) + inAssetName;
    const auto bundleLoad = GameManager::LoadAssetBundleWithUI(bundle);
    co_await bundleLoad;
    const auto body = GameManager::LoadAssetBundleAssetWithUI(bundle, inAssetName, AssetType::Of<AnimationClip>());
    co_await body;
    // The face clip sits in the same bundle as the body clip: for a body clip named walk it would
    // be walk_brend.
    const auto face = GameManager::LoadAssetBundleAssetWithUI(bundle, inAssetName + std::string(FaceClipSuffix),
                                                              AssetType::Of<AnimationClip>());
    co_await face;
    constexpr bool NotForced = false;
    constexpr bool KeepsLoadedObjects = false;
    // The unload waits for both clip requests, since they read from this bundle, and comes before
    // the callback.
    AssetBundleManager::UnloadAssetBundle(bundle, NotForced, KeepsLoadedObjects);
    if (callBack)
        callBack(body->GetAsset<AnimationClip>(), face->GetAsset<AnimationClip>());
}

Task LoadMotionInfo(std::string inName, std::string inAssetName, MotionInfoCallback inCallBack)
{
    // The lambda below and this coroutine share the result. LoadMotionAnim runs the lambda before
    // it finishes, so the value is set by the time the await returns.
    const auto loaded = std::make_shared<std::optional<MotionInfo>>();
    co_await LoadMotionAnim(std::move(inAssetName),
                            [loaded, inName](Asset<AnimationClip> body, Asset<AnimationClip> face) {
                                auto detail = std::make_shared<KigaeMotionDetail>();
                                detail->bodyAnimClip = std::move(body);
                                detail->faceAnimClip = std::move(face);
                                *loaded = MotionInfo{.strName = inName, .data = std::move(detail)};
                            });
    if (inCallBack)
        inCallBack(*loaded);
}

// The list

void CreateCharDetailsList(const KigaeMotionTable* motionTable, std::vector<CharDetails>& inList)
{
    // Rebuilds the list from nothing, in number order from OVRA_0000 to OVRA_0023. A null motion
    // table is passed on and gives the short form of CharDetails.
    inList.clear();
    const auto& cards = GameManager::GetUserData().UnitCardSack().DataList();
    for (int number = 0; number < CharacterCount; ++number) {
        const std::string id = fmt::format("OVRA_{:04}", number);
        // A character is listed once however many of her cards the player owns, and not at all
        // without one.
        const bool hasCard = std::ranges::any_of(
            cards, [&id](const auto& card) { return card && card->CharacterMasterID_FromMaster() == id; });
        if (hasCard)
            inList.emplace_back(id, motionTable);
    }
}

} // namespace VQX::Menu::KigaeData
