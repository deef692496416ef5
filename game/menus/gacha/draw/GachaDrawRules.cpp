/*
 * Decides how a draw is presented: the corridor, door, camera and floor, the sounds, the light and
 * the places of the result cards. Most choices start from RankOf, which reduces a present to a
 * kind and a rarity. ChooseField uses that rank to find rows in the weight tables and draws an
 * index from each through GetRandomIndex. Sounds, light and card places involve no chance and
 * follow directly from the rank, the rarity or the card count.
 */
#include "game/menus/gacha/draw/GachaDrawRules.h"

#include "engine/base/Random.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/ui/toolkit/UIDefine.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace VQX::Menu::GachaDraw {
namespace {

using GameDefine::EPresentType;

constexpr std::string_view CuePrefix = "SE_OUI_GACHA_";
constexpr int CommonSoundID = 7;
constexpr int DoorFlashCommon = 14;

// Rows by rarity 1 to 5, the same for both kinds unless a kind's own row is given.
template <int Columns>
constexpr WeightTable<Columns> BothKinds(std::array<std::array<int, Columns>, RarityCount> rows)
{
    // The outer index of the result is the kind, the next one the rarity row, so one set of rows
    // is stored twice.
    return {rows, rows};
}

Tables MakeTables()
{
    Tables tables{
        .timeTable = BothKinds<2>({{{100, 0}, {100, 0}, {0, 100}, {0, 100}, {0, 100}}}),
        .cameraMoveTable = BothKinds<7>({{{100, 0, 0, 0, 0, 0, 0},
                                          {100, 0, 0, 0, 0, 0, 0},
                                          {0, 70, 0, 30, 0, 0, 0},
                                          {0, 0, 40, 0, 30, 15, 15},
                                          {0, 0, 0, 0, 0, 50, 50}}}),
        .doorEffTable = BothKinds<3>({{{100, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {5, 10, 85}}}),
        .probabilityObjTable = BothKinds<5>(
            {{{0, 0, 0, 0, 100}, {0, 0, 0, 0, 100}, {35, 30, 35, 0, 0}, {20, 20, 20, 40, 0}, {0, 0, 0, 100, 0}}}),
    };
    // Replaces the rarity 5 row for the other kind only: unit cards keep 5, 10 and 85, the rest
    // get 10, 20 and 70.
    tables.doorEffTable[KindOther][RarityMax - 1] = {10, 20, 70};
    return tables;
}

template <class Enum, class Table>
Enum Pick(const Table& table, CardRank rank)
{
    // Rows start at RarityMin, so the rarity must lie between RarityMin and RarityMax, which
    // RankOf ensures by clamping. A -1 from GetRandomIndex passes through the cast unchanged.
    return static_cast<Enum>(GetRandomIndex(table[rank.kind][rank.rarity - RarityMin]));
}

// A card missing from the master data, or a present that is no card, counts as the lowest rarity,
// so that it still gets a presentation.
int MasterRarity(const UserPresentData& present)
{
    if (IsUnitCard(present)) {
        const auto card = GameManager::GetMasterData_UnitCard(present.PresentContent());
        return card ? card->Rarity() : RarityMin;
    }
    if (IsSupportCard(present)) {
        const auto card = GameManager::GetMasterData_Support(present.PresentContent());
        return card ? card->Rarity() : RarityMin;
    }
    return RarityMin;
}

} // namespace

const Tables& PresentationTables()
{
    static const Tables tables = MakeTables();
    return tables;
}

// Draws an index with a chance in proportion to its weight; the weights need not add up to 100.
// With {5, 10, 85} the running totals are 5, 15 and 100, so a drawn 4 gives index 0, 5 gives index
// 1 and 15 gives index 2.
int GetRandomIndex(std::span<const int> weights)
{
    if (weights.empty())
        return -1;
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    const int drawn = Random::Range(0, sum);
    int total = 0;
    for (int index = 0; index < static_cast<int>(weights.size()); ++index) {
        total += weights[index];
        // The comparison is strict so that a zero weight is not picked: with {0, 70, 0, 30} a
        // drawn 0 passes over index 0 and gives 1, and a drawn 70 passes over index 2 and gives 3.
        if (total > drawn)
            return index;
    }
    return -1;
}

bool IsUnitCard(const UserPresentData& present)
{
    return present.PresentType() == EPresentType::UnitCard;
}

bool IsSupportCard(const UserPresentData& present)
{
    return present.PresentType() == EPresentType::SupportCard;
}

// Support cards share KindOther with presents that are no cards at all; those stay at RarityMin.
CardRank RankOf(const UserPresentData& present)
{
    return {.kind = IsUnitCard(present) ? KindUnitCard : KindOther,
            .rarity = std::clamp(MasterRarity(present), RarityMin, RarityMax)};
}

std::string CardPictureID(const UserPresentData& present)
{
    if (IsUnitCard(present)) {
        const auto card = GameManager::GetMasterData_UnitCard(present.PresentContent());
        return card ? card->CardPictureMasterID() : "";
    }
    if (IsSupportCard(present)) {
        const auto card = GameManager::GetMasterData_Support(present.PresentContent());
        return card ? card->CardPictureMasterID() : "";
    }
    return "";
}

std::string CardBundleName(const UserPresentData& present)
{
    const std::string pictureID = CardPictureID(present);
    if (pictureID.empty())
        return "";
    // Only unit and support cards have a picture ID, so past the empty check a present that is not
    // a unit card must be a support card.
    return IsUnitCard(present)
               ? UIDefine::CreateUnitCardBundleName(UIDefine::EUnitCardImageType::Card, pictureID)
               : UIDefine::CreateSupportCardBundleName(UIDefine::ESupportCardImageType::Card, pictureID);
}

Field ChooseField(CardRank rank)
{
    const Tables& tables = PresentationTables();
    Field field;
    // Each Pick makes its own random draw, so corridor, camera, door and object vary independently
    // within the same rank. The floor colour is fixed by the kind.
    field.effCorridor = Pick<CorridorType>(tables.timeTable, rank);
    field.effFloorColor = rank.kind == KindUnitCard ? FloorColor::Red : FloorColor::Green;
    field.effCameraMove = Pick<CameraMoveType>(tables.cameraMoveTable, rank);
    field.effDoorCol = Pick<DoorEffectColor>(tables.doorEffTable, rank);
    field.effProbabilityObj = Pick<ProbabilityObject>(tables.probabilityObjTable, rank);
    // A failed draw would leave -1 in the enum, so it is turned into None.
    if (static_cast<int>(field.effProbabilityObj) < 0)
        field.effProbabilityObj = ProbabilityObject::None;
    return field;
}

int CardGetSoundID(const UserPresentData& present)
{
    const int rarity = RankOf(present).rarity;
    if (IsUnitCard(present))
        return rarity == 3 ? 8 : rarity == 4 ? 10 : CommonSoundID;
    if (IsSupportCard(present))
        return rarity == 3 ? 9 : rarity == 4 ? 11 : CommonSoundID;
    return CommonSoundID;
}

int DoorFlashSoundID(int rarity)
{
    return rarity == 4 ? 16 : rarity == 3 ? 13 : DoorFlashCommon;
}

// Finds the best rarity of each kind and lets the higher one choose the sound, with a tie going to
// the unit cards. A rarity 3 unit card beside a rarity 4 support card gives 11; if both are rarity
// 4, the result is 10. Null entries are skipped, and with no cards both stay 0 and the common
// sound is used.
int ResultSoundID(std::span<const std::shared_ptr<UserPresentData>> cards)
{
    int bestUnit = 0;
    int bestOther = 0;
    for (const auto& card : cards) {
        if (!card)
            continue;
        const CardRank rank = RankOf(*card);
        int& best = rank.kind == KindUnitCard ? bestUnit : bestOther;
        best = std::max(best, rank.rarity);
    }
    if (bestUnit >= bestOther)
        return bestUnit == 4 ? 10 : bestUnit == 3 ? 8 : CommonSoundID;
    return bestOther == 4 ? 11 : bestOther == 3 ? 9 : CommonSoundID;
}

std::string CueName(int soundID)
{
    // The number is padded to four digits: 7 becomes SE_OUI_GACHA_0007.
    return fmt::format("{}{:04}", CuePrefix, soundID);
}

CardGetLightEffect LightEffectOf(int rarity)
{
    if (rarity < 3)
        return CardGetLightEffect::White;
    return rarity == 3 ? CardGetLightEffect::Gold : CardGetLightEffect::Rainbow;
}

// Up to five cards stand in one row at height 0; six to ten are split in two, the odd card going
// to the lower row, so 7 gives 3 above and 4 below. More than ten gives nullopt, while zero gives
// an empty list.
std::optional<std::vector<Vector2>> CardPositions(int count)
{
    constexpr int OneRowMax = 5;
    constexpr int TwoRowsMax = 10;
    constexpr float Spacing = 200;
    constexpr float UpperRowY = 155;
    constexpr float LowerRowY = -115;
    if (count > TwoRowsMax)
        return std::nullopt;
    const auto row = [](int slots, float y, std::vector<Vector2>& positions) {
        // Centres the row on x = 0: three slots stand at -200, 0 and 200, four at -300, -100, 100
        // and 300.
        for (int column = 0; column < slots; ++column)
            positions.emplace_back(Spacing * column - Spacing / 2 * (slots - 1), y);
    };
    std::vector<Vector2> positions;
    if (count <= OneRowMax) {
        row(count, 0, positions);
    } else {
        row(count / 2, UpperRowY, positions);
        row(count - count / 2, LowerRowY, positions);
    }
    return positions;
}

} // namespace VQX::Menu::GachaDraw
