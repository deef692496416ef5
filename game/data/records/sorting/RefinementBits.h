#pragma once

#include "game/Prelude.h"

// The flags of each collection's refinement word; the collection inherits its own. The flags of a word are
// alternatives, whatever their category: a record is shown when it matches any of them, or when the word is 0.
namespace VQX {

// The blocks that several words share, each at the position its word gives it.
struct FavoriteRefinementBits {
    static constexpr int REFINEMENT_BIT_FAVORITE = 1 << 0;
    static constexpr int REFINEMENT_BIT_NON_FAVORITE = 1 << 1;
};

template <int First>
struct RarityRefinementBits {
    static constexpr int REFINEMENT_BIT_RARITY_1 = 1 << First;
    static constexpr int REFINEMENT_BIT_RARITY_2 = 1 << (First + 1);
    static constexpr int REFINEMENT_BIT_RARITY_3 = 1 << (First + 2);
    static constexpr int REFINEMENT_BIT_RARITY_4 = 1 << (First + 3);
    static constexpr int REFINEMENT_BIT_RARITY_5 = 1 << (First + 4);
};

template <int First>
struct AttributeRefinementBits {
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_ZAN = 1 << First;
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_TOTU = 1 << (First + 1);
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_KAI = 1 << (First + 2);
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_TEN = 1 << (First + 3);
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_JIN = 1 << (First + 4);
    static constexpr int REFINEMENT_BIT_ATTRIBUTE_CHI = 1 << (First + 5);
};

template <int First>
struct AffiliationRefinementBits {
    static constexpr int REFINEMENT_BIT_AFFILIATION_ETC = 1 << First;
    static constexpr int REFINEMENT_BIT_AFFILIATION_KMF = 1 << (First + 1);
    static constexpr int REFINEMENT_BIT_AFFILIATION_MNO = 1 << (First + 2);
    static constexpr int REFINEMENT_BIT_AFFILIATION_AKB = 1 << (First + 3);
    static constexpr int REFINEMENT_BIT_AFFILIATION_HIJ = 1 << (First + 4);
    static constexpr int REFINEMENT_BIT_AFFILIATION_OSF = 1 << (First + 5);
    static constexpr int REFINEMENT_BIT_AFFILIATION_ORG = 1 << (First + 6);
};

// The character with this number may equip the sword; the 24 flags start at First.
template <int First>
struct EquipCharacterRefinementBits {
    static constexpr int REFINEMENT_BIT_OVRA(int characterNumber) { return REFINEMENT_BIT_OVRA_00 << characterNumber; }
    static constexpr int REFINEMENT_BIT_OVRA_00 = 1 << First;
    static constexpr int REFINEMENT_BIT_OVRA_23 = 1 << (First + 23);
};

struct UnitCardRefinementBits : FavoriteRefinementBits,
                                RarityRefinementBits<2>,
                                AttributeRefinementBits<7>,
                                AffiliationRefinementBits<19> {};

struct SupportCardRefinementBits : FavoriteRefinementBits, RarityRefinementBits<2>, AffiliationRefinementBits<7> {};

struct WeaponRefinementBits : FavoriteRefinementBits, RarityRefinementBits<2>, EquipCharacterRefinementBits<7> {};

struct WeaponRefineRefinementBits : RarityRefinementBits<0>, EquipCharacterRefinementBits<5> {};

struct WeaponRecipeRefinementBits : WeaponRefineRefinementBits {
    // The player has the materials and the money.
    static constexpr int REFINEMENT_BIT_WEAPON_FORM_OK = 1 << 29;
};

// Amulets have four rarities.
struct AmuletRefinementBits : FavoriteRefinementBits {
    static constexpr int REFINEMENT_BIT_RARITY_1 = 1 << 2;
    static constexpr int REFINEMENT_BIT_RARITY_2 = 1 << 3;
    static constexpr int REFINEMENT_BIT_RARITY_3 = 1 << 4;
    static constexpr int REFINEMENT_BIT_RARITY_4 = 1 << 5;
};

struct ItemRefinementBits {
    static constexpr int REFINEMENT_BIT_UNIT_MATERIAL = 1 << 0;
    static constexpr int REFINEMENT_BIT_WEAPON_MATERIAL = 1 << 1;
    static constexpr int REFINEMENT_BIT_OTHER = 1 << 2;
};

// Some panel of the formation strengthens the parameter.
struct FormationRefinementBits {
    static constexpr int REFINEMENT_BIT_OFF = 1 << 0;
    static constexpr int REFINEMENT_BIT_DEF = 1 << 1;
    static constexpr int REFINEMENT_BIT_PHY = 1 << 2;
    static constexpr int REFINEMENT_BIT_MEN = 1 << 3;
    static constexpr int REFINEMENT_BIT_HP = 1 << 4;
    static constexpr int REFINEMENT_BIT_AGI = 1 << 5;
    static constexpr int REFINEMENT_BIT_CON = 1 << 6;
    static constexpr int REFINEMENT_BIT_DGE = 1 << 7;
    static constexpr int REFINEMENT_BIT_LS = 1 << 8;
    static constexpr int REFINEMENT_BIT_CRI = 1 << 9;
};

// These describe the unit that the friend shows.
struct FriendRefinementBits : RarityRefinementBits<2>, AttributeRefinementBits<7>, AffiliationRefinementBits<23> {
    static constexpr int REFINEMENT_BIT_SPECIAL_TYPE_POW = 1 << 20;
    static constexpr int REFINEMENT_BIT_SPECIAL_TYPE_DEF = 1 << 21;
    static constexpr int REFINEMENT_BIT_SPECIAL_TYPE_SUP = 1 << 22;
};

struct RaidQuestRefinementBits {
    static constexpr int REFINEMENT_BIT_ZAN = 1 << 0;
    static constexpr int REFINEMENT_BIT_TOTU = 1 << 1;
    static constexpr int REFINEMENT_BIT_KAI = 1 << 2;
    static constexpr int REFINEMENT_BIT_TEN = 1 << 3;
    static constexpr int REFINEMENT_BIT_JIN = 1 << 4;
    static constexpr int REFINEMENT_BIT_CHI = 1 << 5;
    static constexpr int REFINEMENT_BIT_FRIEND = 1 << 6; // a friend hosts the raid
};

struct EpisodeRefinementBits {
    // The character with this number appears in the episode.
    static constexpr int REFINEMENT_BIT_CHARA(int characterNumber) { return REFINEMENT_BIT_CHARA_0 << characterNumber; }
    static constexpr int REFINEMENT_BIT_CHARA_0 = 1 << 0;
    static constexpr int REFINEMENT_BIT_CHARA_23 = 1 << 23;
};

} // namespace VQX
