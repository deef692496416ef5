#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/dressup/KigaeMotionTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX::Menu {

// What the dress-up and pose screens can put on a character's model: her looks, the swords she may hold and her
// named motions, gathered from the player's data when asked.
namespace KigaeData {

// Motion names, and the asset of the extra motion.
inline constexpr const char* MotionIdle = "待ち";
inline constexpr const char* MotionAfter = "着替え";
inline constexpr const char* MotionTouch = "タッチ";
inline constexpr const char* MotionExtra = "追加";
inline constexpr const char* MotionExtraAsset = "cc_after_009";

// "CST_0001_0001" for "OVRA_0001".
std::string DefaultCostumeId(const std::string& charId);

// One look: a costume and up to three accessories; empty ids mean none.
class CostumeInfo {
public:
    // The look that the character wears now.
    void SetDataNow(const std::string& inCharId);
    // The look of one of her unit cards, with those of its accessories that the player owns.
    void SetData(const std::shared_ptr<UserUnitCardData>& inCardData);
    // An owned costume without accessories.
    void SetData(const std::string& inCharId, const std::string& inCstId);

    const std::shared_ptr<UserUnitCardData>& CardData() const { return cardData; }
    bool IsCard() const { return cardData != nullptr; }
    bool IsEquip() const { return isEquip; }

    std::shared_ptr<UserUnitCardData> cardData;
    bool isEquip = false;
    std::string charId;
    std::string cstId;
    std::string acsId00;
    std::string acsId01;
    std::string acsId02;
    std::string CostumeName;

private:
    void SetCostumeName();
};

// One named motion: a detail from the motion table, or an asset to load.
struct MotionInfo {
    std::string strName;
    std::shared_ptr<KigaeMotionDetail> data;
    std::string assetName;
};

// One character: the worn look first, then her cards' looks, then her other costumes; no sword first, then the
// swords she may hold; her named motions.
class CharDetails {
public:
    explicit CharDetails(const std::string& inCharId);
    CharDetails(const std::string& inCharId, const KigaeMotionTable* motionTable);

    // The first motion of that name, or null.
    const MotionInfo* GetMotionInfo(const std::string& inName) const;

    std::string charId;
    std::vector<CostumeInfo> costumeList;
    std::vector<std::shared_ptr<MASTER_DATA_WEAPON>> weaponList;
    std::vector<MotionInfo> motionList;
    std::vector<MotionInfo> motionBtlList;
    const KigaeMotionInfo* motionInfo = nullptr;

private:
    void AddLooks();
    void AddWeapons();
    void AddMotions(const KigaeMotionTable& motionTable);
};

// One look chosen for display, with its sword.
class UnitData {
public:
    void Clear();
    void SetData(std::shared_ptr<CharDetails> inData, int inCstIdx, int inWpnIdx);
    void SetData(std::shared_ptr<CharDetails> inData, const std::string& inCstId, const std::string& inAcsId00,
                 const std::string& inAcsId01, const std::string& inAcsId02, const std::string& inWpnId);

    bool IsEmpty() const { return charData == nullptr; }
    bool IsBattle() const { return wpnMasterData != nullptr; }
    const std::shared_ptr<CharDetails>& CharData() const { return charData; }
    int CstIdx() const { return cstIdx; }
    int WpnIdx() const { return wpnIdx; }
    std::string charId() const;
    std::string cstId() const;
    std::string acsId00() const;
    std::string acsId01() const;
    std::string acsId02() const;
    std::string wpnId() const;
    std::string wpnModelId() const;

private:
    std::shared_ptr<CharDetails> charData;
    int cstIdx = -1;
    int wpnIdx = -1;
    std::shared_ptr<CostumeInfo> costumeInfo;
    std::shared_ptr<MASTER_DATA_WEAPON> wpnMasterData;
};

using MotionClipsCallback = std::function<void(Asset<AnimationClip> body, Asset<AnimationClip> face)>;
using MotionInfoCallback = std::function<void(std::optional<MotionInfo> motion)>;

// Loads a motion's body clip and its "_brend" face clip from "mot/pose/mot_" + the asset name, and releases the
// bundle. A failed load is the loading overlay's to show; the callback then gets none for that clip.
Task LoadMotionAnim(std::string inAssetName, MotionClipsCallback callBack);
// The same clips as a named motion with the motion's defaults; none when the clips never came.
Task LoadMotionInfo(std::string inName, std::string inAssetName, MotionInfoCallback inCallBack);

// One entry for each character from "OVRA_0000" to "OVRA_0023" that has a unit card, in id order.
void CreateCharDetailsList(const KigaeMotionTable* motionTable, std::vector<CharDetails>& inList);

} // namespace KigaeData

} // namespace VQX::Menu
