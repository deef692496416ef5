/*
 * Plain calculations behind the nest map's panels, counters and gauges: the functions take numbers
 * or a read-only map, return values and keep no state between calls. PanelLabel and PanelPlaceOf
 * form a pair, one writing a panel's place as text and the other reading it back. PanelLookOf
 * gives a panel's look when the map is built, and RefreshedPanelState gives the later change, if
 * there is one.
 */
#include "game/menus/nest/NestInvMapFigures.h"

#include "game/data/records/nest/NestInvMapData.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace VQX::NestInvMapFigures {
namespace {

constexpr int CounterMax = 99;

int NumberIn(std::string_view text, std::size_t from, std::size_t length)
{
    // substr throws when its start lies past the end, so a label that is too short is answered
    // with 0 first.
    if (from >= text.size())
        return 0;
    const std::string_view part = text.substr(from, length);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to be a number: "02" gives 2, while "2:" stops at the colon and gives 0.
    return error == std::errc{} && end == part.data() + part.size() ? value : 0;
}

} // namespace

CounterDigits DigitsOf(int count)
{
    // 137 is held to 99 and gives 9 and 9, 7 gives 0 and 7, and a negative count gives 0 and 0.
    const int shown = std::clamp(count, 0, CounterMax);
    return {shown / 10, shown % 10};
}

int MissingKeyNum(const NestInvMapData& map)
{
    return std::max(0, map.MapKeyNum() - map.NowKeyNum());
}

int ShownGaugeValue(int now, int max)
{
    return std::min(now, max);
}

std::string PanelObjectName(int column, int row)
{
    return fmt::format("Map_{:02}_{:02}", column, row);
}

// PanelPlaceOf reads fixed positions, so the round trip holds for 0 to 99; a third digit would
// shift the colon and the row.
std::string PanelLabel(int column, int row)
{
    return fmt::format("{:02}:{:02}", column, row);
}

PanelPlace PanelPlaceOf(std::string_view label)
{
    constexpr std::size_t ColumnAt = 0, RowAt = 3, DigitNum = 2;
    return {NumberIn(label, ColumnAt, DigitNum), NumberIn(label, RowAt, DigitNum)};
}

int PanelFacePicture(int column, int row)
{
    const bool oddColumn = column % 2 > 0;
    const bool oddRow = row % 2 > 0;
    return oddColumn != oddRow ? 1 : 0;
}

std::optional<int> StarPicture(int starNum)
{
    if (starNum < 1)
        return std::nullopt;
    return starNum - 1;
}

PanelLook PanelLookOf(const NestInvMapPanelData& panel, bool isAdjacentPlayer, bool isBossLocked)
{
    PanelLook look{.starPicture = StarPicture(panel.StarNum())};
    // Processed is tested first: a panel that is also discovered shows as empty without content
    // marks, though its star picture stays set.
    if (panel.IsProcessed()) {
        look.state = EUIPanelState::Empty;
    } else if (panel.IsDiscover()) {
        const ENestInvPanelType type = panel.PanelType();
        look.treasure = type == ENestInvPanelType::Treasure || type == ENestInvPanelType::Key;
        look.recover = type == ENestInvPanelType::Recover;
        look.boss = type == ENestInvPanelType::Boss;
        look.bossLocked = look.boss && isBossLocked;
    } else if (isAdjacentPlayer) {
        look.state = EUIPanelState::Search;
    }
    return look;
}

std::optional<EUIPanelState> RefreshedPanelState(const NestInvMapData& map, int index)
{
    const auto panel = map.GetPanelData(index);
    if (!panel || panel->IsProcessed() || panel->IsDiscover())
        return std::nullopt;
    return map.IsAdjacentPlayer(index) ? EUIPanelState::Search : EUIPanelState::Normal;
}

bool AcceptsTouch(const NestInvMapData& map, int index)
{
    const auto panel = map.GetPanelData(index);
    if (!panel || map.IsPlayerPlace(index))
        return false;
    return map.IsMoveablePanel(index, true) || panel->IsProcessed() || map.IsAdjacentProcessed(index);
}

Vector2 PanelPosition(int column, int row, int width, int height, Vector2 panelSize, Vector2 templatePosition)
{
    const Vector2 halfGrid{panelSize.x * static_cast<float>(width) * 0.5f,
                           panelSize.y * static_cast<float>(height) * 0.5f};
    const Vector2 halfPanel = panelSize * 0.5f;
    // With 3 by 3 panels of 100 by 100 and the template at (0, 0), column 0, row 0 lands at (-100,
    // 100) and column 1, row 1 at (0, 0).
    return {halfPanel.x + (panelSize.x * static_cast<float>(column) - halfGrid.x) + templatePosition.x,
            halfGrid.y - panelSize.y * static_cast<float>(row) - halfPanel.y + templatePosition.y};
}

} // namespace VQX::NestInvMapFigures
