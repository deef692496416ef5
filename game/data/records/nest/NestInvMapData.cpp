/*
 * Models the grid of a nest run: its panels, the party's state, the keys and the items picked up.
 * SetData rebuilds the whole map from one server record, and the other map methods only read it.
 * Panels are stored in one flat list, so the questions about movement convert between an index and
 * a position using MapWidth.
 */
#include "game/data/records/nest/NestInvMapData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/wire/quests/NestInvasionRecords.h"

namespace VQX {
namespace {

// The boundary between the two item counts: rarity 2 is still normal, 3 is rare.
constexpr int HighestNormalRarity = 2;

ENestInvPanelType PanelTypeOf(std::string_view keyword)
{
    // The order must match ENestInvPanelType, because the position found is cast to the enum:
    // "key" is at position 3, which is Key. An unknown keyword becomes Empty.
    constexpr std::array<std::string_view, 6> Keywords = {"empty", "enemy", "treasure", "key", "recover", "boss"};
    const auto found = std::ranges::find(Keywords, keyword);
    return found == Keywords.end() ? ENestInvPanelType::Empty
                                   : static_cast<ENestInvPanelType>(found - Keywords.begin());
}

} // namespace

void NestInvMapPanelData::SetData(const ResponseNestInvasionPanelData& row)
{
    IsDiscover = row.discover;
    IsProcessed = row.processed;
    PanelType = PanelTypeOf(row.type);
    StarNum = row.star;
}

void NestInvMapUnitData::SetData(const ResponseNestInvasionUnitData& row)
{
    UnitCardID = row.user_card_id;
    NowHP = row.life;
    Ohgi = row.ohgi;
}

void NestInvMapPossessionItemData::SetData(EPossessionType type, const std::string& itemMasterID)
{
    PossessionType = type;
    ItemMasterID = itemMasterID;
    // The master row is looked up once and kept. It can be null, so the rarity counts test it
    // before reading.
    readItemMaster = GameManager::GetMasterData_Item(itemMasterID);
}

// SetData writes through partyData, so it must never start out null. Clear assigns a newly
// constructed map, which also brings a new party object; a pointer taken earlier still refers to
// the old party.
NestInvMapData::NestInvMapData() : partyData(std::make_shared<UserPartyData>()) {}

void NestInvMapData::SetData(const ResponseNestInvasionMapData& map)
{
    // The item loops below append, so a map that was not cleared would keep the finds of the
    // previous one.
    Clear();
    QuestName = map.nest_invasion_quest_name;
    BackgroundID = map.nest_invasion_background_master_id;
    BGM_ID = map.background_bgm_master_id;
    MapKeyNum = map.arrangement_key_num;
    NowKeyNum = map.key_num;
    MapWidth = map.map_width;
    MapHeight = map.map_height;
    NowX = map.now_x;
    NowY = map.now_y;
    partyData->SetData_Deep(*map.user_battle_data);
    panelList = CreateRecords<NestInvMapPanelData>(map.panel_list);
    unitList = CreateRecords<NestInvMapUnitData>(map.character_life);

    using Item = NestInvMapPossessionItemData;
    // Battle drops go in first and map finds after them. GetMapPossettionNewestItemMaster relies
    // on this order when it looks only at the last entry.
    for (const auto& drop : map.battle_possession_list)
        possessionItemList.push_back(Item::Create(EPossessionType::Battle, drop.item_master_id));
    for (const auto& treasure : map.possession_attachment_list)
        possessionItemList.push_back(Item::Create(EPossessionType::Map, treasure.mail_attachment_content));
}

std::shared_ptr<NestInvMapPanelData> NestInvMapData::GetPanelData(int x, int y) const
{
    // Both coordinates are checked before they are combined. On a map 5 wide, x = 5 and y = 0
    // would otherwise give index 5, which is the first panel of the next row.
    const bool isInside = x >= 0 && x < MapWidth() && y >= 0 && y < MapHeight();
    return isInside ? GetPanelData(x + y * MapWidth()) : nullptr;
}

bool NestInvMapData::IsAdjacentPlayer(int x, int y) const
{
    // The distances along both axes must add up to exactly 1, so a diagonal neighbour (2) and the
    // player's own square (0) do not count. Widening to 64 bits keeps the subtraction from
    // overflowing.
    return std::abs(std::int64_t{x} - NowX()) + std::abs(std::int64_t{y} - NowY()) == 1;
}

bool NestInvMapData::IsMoveablePanel(int index, bool isCalcAdjacentPlayer) const
{
    const auto panel = GetPanelData(index);
    // The existence test comes first, since the panel is dereferenced below. Adjacency matters
    // only if the caller asks for it.
    if (!panel || (isCalcAdjacentPlayer && !IsAdjacentPlayer(index)))
        return false;
    return !panel->IsBoss() || IsUnlockBoss();
}

bool NestInvMapData::IsAdjacentProcessed(int index) const
{
    // Passing false leaves the player's position out of it: what counts is a processed panel next
    // to this one, wherever the player stands. A locked boss panel fails here already.
    if (!IsMoveablePanel(index, false))
        return false;

    const int x = GetPanelPosX(index);
    const int y = GetPanelPosY(index);
    // At the edge of the grid a neighbour's position lies outside and yields null, which the test
    // below skips. The left neighbour of x = 0 therefore does not wrap to the end of the row
    // above.
    const std::array neighbours = {GetPanelData(x, y - 1), GetPanelData(x + 1, y), GetPanelData(x, y + 1),
                                   GetPanelData(x - 1, y)};
    return std::ranges::any_of(neighbours, [](const auto& panel) { return panel && panel->IsProcessed(); });
}

bool NestInvMapData::IsEnd() const
{
    return std::ranges::any_of(panelList, [](const auto& panel) { return panel->IsBoss() && panel->IsProcessed(); });
}

int NestInvMapData::ProcessedPanelNum() const
{
    return CountOf(panelList, [](const auto& panel) { return panel.IsProcessed() && !panel.IsStartPanel(); });
}

int NestInvMapData::MapClosedTreasureBoxNum() const
{
    return CountOf(panelList, [](const auto& panel) {
        // Undiscovered boxes are left out, so the number does not give away what is still hidden.
        return panel.IsDiscover() && (panel.IsUnprocessKey() || panel.IsUnprocessTreasure());
    });
}

int NestInvMapData::PossessionNormalItemNum() const
{
    return CountOf(possessionItemList, [](const auto& item) {
        return item.readItemMaster && item.readItemMaster->Rarity() <= HighestNormalRarity;
    });
}

int NestInvMapData::PossessionRareItemNum() const
{
    return CountOf(possessionItemList, [](const auto& item) {
        return item.readItemMaster && item.readItemMaster->Rarity() > HighestNormalRarity;
    });
}

int NestInvMapData::GetPossessionItemNum(EPossessionType type) const
{
    return CountOf(possessionItemList,
                   [&](const auto& item) { return type == EPossessionType::None || item.PossessionType() == type; });
}

std::shared_ptr<MASTER_DATA_ITEM> NestInvMapData::GetMapPossettionNewestItemMaster() const
{
    // The map's finds are listed after the battles' drops.
    if (possessionItemList.empty() || possessionItemList.back()->PossessionType() != EPossessionType::Map)
        return nullptr;
    return possessionItemList.back()->readItemMaster;
}

} // namespace VQX
