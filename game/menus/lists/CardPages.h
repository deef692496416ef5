#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/ui/icons/IconFwd.h"

namespace VQX {
class RectTransformGroup;
}

// What the lists of unit cards and support cards share. Their icons come from the pool.
namespace VQX::Menu {

using UnitCardPage = RecycledPage<UserUnitCardData, UIUnitIcon2>;
using SupportCardPage = RecycledPage<UserSupportCardData, UISupIcon2>;

// Rents enough icons for the whole collection, and notes the bundles that they may come to hold.
void BuildUnitCardPage(UnitCardPage& page, KeptBundles& bundles, UnitCardPage::Fill fill);
void BuildSupportCardPage(SupportCardPage& page, KeptBundles& bundles, SupportCardPage::Fill fill);

// Shows the card. One that the player does not own gets none of the handlers.
void FillCardIcon(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card, const RowHandlers& handlers);
void FillCardIcon(UISupIcon2& icon, const std::shared_ptr<UserSupportCardData>& card, const RowHandlers& handlers);

// "Owned of all": the collections hold every card of the game, so the owned ones are counted in the player file. That
// count stays empty when the file cannot be read.
void ShowUnitCardCounts(RectTransformGroup& counts);
void ShowSupportCardCounts(RectTransformGroup& counts);

} // namespace VQX::Menu
