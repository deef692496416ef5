#include "game/ui/icons/units/UIUnitHomeGfx.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Transform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/KeptPicture.h"

#include <array>

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitHomeGfx, "VQX.UIUnitHomeGfx");

namespace {

// The favourite's art and its full-screen background: the screen is left and seen again more than any other.
PerRun<std::array<KeptPicture, 2>> keptArt;

// The row of the saved player's favourite card, or the table's first where it lacks that card. Null when there is no
// favourite or no table.
const UnitCardRow* FindFavoriteRow(const ResponseMasterDataRoot& root)
{
    PrefsData::DATA_USER player;
    if (PrefsData::LoadTempUserData(player) != PrefsData::EResult::Success) {
        Log::Error("ユーザーデータ取得失敗");
        return nullptr;
    }
    Log::Info("ユーザーデータ取得");

    const auto favorite = std::ranges::find(player.card_list, 1, &ResponseUserCardData_Shallow::is_favorite);
    const auto& rows = root.MASTER_DATA_CARD;
    if (favorite == player.card_list.end() || rows.empty())
        return nullptr;
    const auto row = std::ranges::find(rows, favorite->card_master_id, &UnitCardRow::card_master_id);
    return row != rows.end() ? &*row : &rows.front();
}

} // namespace

void UIUnitHomeGfx::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    Awake();
    if (UserUnitCardData::IsNullOrEmpty(card)) {
        HideArt();
        return;
    }
    const ResponseMasterDataRoot* root = GameManager::GetMasterDataRoot();
    if (!root)
        Log::Error("MasterDataがないよ");
    else if (const UnitCardRow* row = FindFavoriteRow(*root))
        ShowArt(row->card_picture_master_id, row->rarity);
    else if (const auto& master = card->readMasterUnitCard)
        ShowArt(master->CardPictureMasterID(), master->Rarity());
    else
        HideArt();
}

bool UIUnitHomeGfx::IsLoading() const
{
    return (art && art->IsLoading()) || (background && background->IsLoading());
}

void UIUnitHomeGfx::KeepArt()
{
    std::array<KeptPicture, 2> shown;
    if (art)
        shown[0] = KeptPicture(*art);
    if (background)
        shown[1] = KeptPicture(*background);
    *keptArt = std::move(shown);
}

Ref<ButtonController> UIUnitHomeGfx::Button()
{
    Awake();
    return button;
}

void UIUnitHomeGfx::BindParts()
{
    button = FindOrAdd<ButtonController>(*this, "Button");
    art = FindOrAdd<ImageAssetController>(button, "ICN_03_CARD");
    background = FindOrAdd<ImageAssetController>(*this, "Image_cardBg2048/ICN_03_CARD_BG");
}

void UIUnitHomeGfx::ShowArt(const std::string& pictureId, int rarity) const
{
    if (!art)
        return;
    constexpr auto Home = UIDefine::EUnitCardImageType::Home;
    const std::string bundleName = UIDefine::CreateUnitCardBundleName(Home, pictureId);
    const std::string imageName = UIDefine::CreateUnitCardImageID(Home, pictureId);
    const bool isTopRarity = rarity >= GameDefine::UNIT_RARITY_MAX;

    button->SetEnable(true);
    button->GetTransform()->SetLocalPosition(isTopRarity ? RARE_CARD_BUTTON_POS : NORMAL_CARD_BUTTON_POS);
    art->SetEnable(!isTopRarity);
    art->SetLoadedManualEnable(isTopRarity);
    art->LoadImage(bundleName, imageName);
    if (isTopRarity)
        ShowLoadedImage(background, bundleName, imageName + "_BG");
    else
        ReleaseImage(background);
}

void UIUnitHomeGfx::HideArt() const
{
    if (button)
        button->SetEnable(false);
    HideImage(art);
    HideImage(background);
}

} // namespace VQX
