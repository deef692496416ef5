#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VQX {
class UserPresentData;
}

// What the draw presentation decides from a card alone: the weighted choices of its corridor, the sounds, the light
// and where the result screen stands the cards. The screen (GachaMain) only shows what these say.
namespace VQX::Menu::GachaDraw {

enum class CorridorType { Noon, Night, Num };
enum class FloorColor { Green, Blue, Red, Num };
enum class CameraMoveType { Bronze, Silver, Gold, SilverSU, GoldSU, BronzeGold, SilverGold, Num };
enum class DoorEffectColor { White, Gold, Rainbow, Num };
enum class ProbabilityObject { ObjectA, ObjectB, ObjectC, Pemmo, None, Num };
enum class CardGetLightEffect { White, Gold, Rainbow, Num };

inline constexpr int RarityMin = 1;
inline constexpr int RarityMax = 5;
inline constexpr int RarityCount = RarityMax - RarityMin + 1;
// The first index of the tables: a unit card, or any other present.
inline constexpr int KindUnitCard = 0;
inline constexpr int KindOther = 1;
inline constexpr int KindCount = 2;

// Weights by kind, then by rarity − 1, then one for each member of the enumeration.
template <int Columns>
using WeightTable = std::array<std::array<std::array<int, Columns>, RarityCount>, KindCount>;

struct Tables {
    WeightTable<static_cast<int>(CorridorType::Num)> timeTable;
    WeightTable<static_cast<int>(CameraMoveType::Num)> cameraMoveTable;
    WeightTable<static_cast<int>(DoorEffectColor::Num)> doorEffTable;
    WeightTable<static_cast<int>(ProbabilityObject::Num)> probabilityObjTable;
};
const Tables& PresentationTables();

// The first index whose running total of weights passes a uniform draw from the engine's generator over their sum;
// -1 for no weights. Every call draws once, also when the sum is 0.
int GetRandomIndex(std::span<const int> weights);

// What one card shows in the corridor.
struct Field {
    CorridorType effCorridor = CorridorType::Noon;
    FloorColor effFloorColor = FloorColor::Green;
    CameraMoveType effCameraMove = CameraMoveType::Bronze;
    DoorEffectColor effDoorCol = DoorEffectColor::White;
    ProbabilityObject effProbabilityObj = ProbabilityObject::None;
};

// The tables' kind and rarity of a present. Only unit and support cards have a rarity, from their master records,
// held to 1-5; any other present, and a card whose record is missing, counts as rarity 1.
struct CardRank {
    int kind = KindOther;
    int rarity = RarityMin;
};
CardRank RankOf(const UserPresentData& present);
// The card's picture id, from its master record; empty for anything else or without a record.
std::string CardPictureID(const UserPresentData& present);
// The bundle of the card's picture: a unit card's by the unit cards' naming, a support card's by theirs; empty
// without a picture.
std::string CardBundleName(const UserPresentData& present);
bool IsUnitCard(const UserPresentData& present);
bool IsSupportCard(const UserPresentData& present);

// Draws in the table's order: the corridor, then the camera move, the door and the prop.
Field ChooseField(CardRank rank);

// The ids of the bank's cues ("SE_OUI_GACHA_" and four digits).
int CardGetSoundID(const UserPresentData& present);
int DoorFlashSoundID(int rarity);
inline constexpr int DoorOpenSoundID = 12;
inline constexpr int PemmoSoundID = 17;
// From the best unit card and the best other card of the draw.
int ResultSoundID(std::span<const std::shared_ptr<UserPresentData>> cards);
std::string CueName(int soundID);

CardGetLightEffect LightEffectOf(int rarity);

// Where the result screen stands `count` cards, slot by slot; none above ten, where the scene's places stay.
std::optional<std::vector<Vector2>> CardPositions(int count);

} // namespace VQX::Menu::GachaDraw
