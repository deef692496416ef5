/*
 * Supplies the names of the campaign types and campaign targets; each list repeats its enum in
 * full and in order.
 */
#include "game/core/define/QuestTypes.h"

namespace VQX::GameDefine {

ENUM_NAMES(CampaignType, Nothing, BST_BTL_0000, BST_BTL_0001, BST_BTL_0002, BST_BTL_0003, BST_BTL_0004, BST_BTL_0005,
           BST_BTL_0006, BST_RES_0000, BST_RES_0001, BST_RES_0002, BST_RES_0003, BST_QST_0000, BST_QST_0001)
ENUM_NAMES(CampaignTarget, Nothing, unit_card, support_chara, weapon, amulet)

} // namespace VQX::GameDefine
