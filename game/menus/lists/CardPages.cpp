/*
 * Builds and fills the recycled pages of unit cards and support cards from the player's card
 * sacks. A Build function comes first: it notes the icon bundles and rents the icons. The page
 * then calls the fill it was given whenever an icon takes on a record, and FillCardIcon does the
 * common part of that work. The sacks also hold cards that the player does not own; these are left
 * out of the owned count.
 */
#include "game/menus/lists/CardPages.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

template <class Icon, class Card>
void Fill(Icon& icon, const std::shared_ptr<Card>& card, const RowHandlers& handlers)
{
    // The flag goes in before the data, so that it is already in force when SetData runs.
    icon.SetIconNotUnloadImage(true);
    icon.SetData(card);
    // An unowned card is bound with empty handlers rather than skipped, because BindRowButton then
    // clears what the icon did for its previous card. An icon that goes from owned card 12 to
    // unowned card 30 would otherwise still react for 12.
    BindRowButton(icon.Button(), card->UserCardID(), card->isHaveCard() ? handlers : RowHandlers{});
}

// A sack holds a placeholder for every card the player does not own.
template <class Card>
int HeldCount(const RecordList<Card>& cards)
{
    return static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return card->isHaveCard(); }));
}

} // namespace

void BuildUnitCardPage(UnitCardPage& page, KeptBundles& bundles, UnitCardPage::Fill fill)
{
    const UserUnitCardSack& cards = GameManager::GetUserData().UnitCardSack();
    for (const auto& card : cards.DataList()) {
        if (const auto& master = card->readMasterUnitCard) {
            bundles.Add(
                UIDefine::CreateUnitCardBundleName(UIDefine::EUnitCardImageType::Icon, master->CardPictureMasterID()));
        }
    }
    page.BuildFromPool(ScrollItemPool::ItemType::UnitIcon, cards.Num(), std::move(fill), &UIUnitIcon2::IsIconLoading);
}

void BuildSupportCardPage(SupportCardPage& page, KeptBundles& bundles, SupportCardPage::Fill fill)
{
    const UserSupportCardSack& cards = GameManager::GetUserData().SupCardSack();
    for (const auto& card : cards.DataList()) {
        // A reference, so a master row found below is stored on the card itself and later readers
        // find it there. A card that has none even then adds no bundle, but still counts towards
        // the icons rented.
        auto& master = card->readMasterSupCard;
        if (!master)
            master = GameManager::GetMasterData_Support(card->MasterCardID());
        if (master) {
            bundles.Add(UIDefine::CreateSupportCardBundleName(UIDefine::ESupportCardImageType::Icon,
                                                              master->CardPictureMasterID()));
        }
    }
    page.BuildFromPool(ScrollItemPool::ItemType::SupIcon, cards.Num(), std::move(fill), &UISupIcon2::IsIconLoading);
}

void FillCardIcon(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card, const RowHandlers& handlers)
{
    Fill(icon, card, handlers);
}

void FillCardIcon(UISupIcon2& icon, const std::shared_ptr<UserSupportCardData>& card, const RowHandlers& handlers)
{
    // A recycled icon may still be disabled from its previous card. A caller that wants this one
    // disabled must do so after this call.
    icon.SetEnable(true);
    Fill(icon, card, handlers);
}

// The cards held now, not those of the player file: replies change the sacks at once (a card spent as a material is
// gone), while the file follows only at the title's fetch.
void ShowUnitCardCounts(RectTransformGroup& counts)
{
    const UserUnitCardSack& cards = GameManager::GetUserData().UnitCardSack();
    counts.SetText("leftValue", std::to_string(HeldCount(cards.DataList())));
    counts.SetText("rightValue", std::to_string(cards.Num()));
}

void ShowSupportCardCounts(RectTransformGroup& counts)
{
    const UserSupportCardSack& cards = GameManager::GetUserData().SupCardSack();
    counts.SetText("leftValue", std::to_string(HeldCount(cards.DataList())));
    counts.SetText("rightValue", std::to_string(cards.Num()));
}

} // namespace VQX::Menu
