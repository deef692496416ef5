#include "game/menus/lists/CardPages.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

namespace VQX::Menu {
namespace {

template <class Icon, class Card>
void Fill(Icon& icon, const std::shared_ptr<Card>& card, const RowHandlers& handlers)
{
    icon.SetIconNotUnloadImage(true);
    icon.SetData(card);
    BindRowButton(icon.Button(), card->UserCardID(), card->isHaveCard() ? handlers : RowHandlers{});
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
    icon.SetEnable(true);
    Fill(icon, card, handlers);
}

void ShowUnitCardCounts(RectTransformGroup& counts)
{
    const auto file = PlayerFiles::LoadUserData();
    counts.SetText("leftValue", file ? std::to_string(file->card_list.size()) : "");
    counts.SetText("rightValue", std::to_string(GameManager::GetUserData().UnitCardSack().Num()));
}

void ShowSupportCardCounts(RectTransformGroup& counts)
{
    const auto file = PlayerFiles::LoadUserData();
    counts.SetText("leftValue", file ? std::to_string(file->support_chara_list->support_chara_list.size()) : "");
    counts.SetText("rightValue", std::to_string(GameManager::GetUserData().SupCardSack().Num()));
}

} // namespace VQX::Menu
