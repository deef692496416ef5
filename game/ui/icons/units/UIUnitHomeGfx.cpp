/*
 * Chooses which unit picture the home screen displays and puts it on a button, with a full-screen
 * background added for the top rarity. `SetData` and `PicturesOf` both go through `ArtOf`, so a
 * caller that asks for the pictures beforehand gets the names that the view will load. The card
 * handed in mostly decides whether there is art at all; the picture itself comes from the
 * favourite in the saved player data, and from the card when no favourite row is found.
 * `AwaitLoaded` and `KeepArt` work on what the last `SetData` put into the two images.
 */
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
    // The saved data is read anew on each call, so `PicturesOf` followed by `SetData` reads it
    // twice, and a favourite changed between the two changes the answer.
    PrefsData::DATA_USER player;
    if (PrefsData::LoadTempUserData(player) != PrefsData::EResult::Success) {
        Log::Error("ユーザーデータ取得失敗");
        return nullptr;
    }
    Log::Info("ユーザーデータ取得");

    const auto favorite = std::ranges::find(player.card_list, 1, &ResponseUserCardData_Shallow::is_favorite);
    const auto& rows = root.MASTER_DATA_CARD;
    // Null here sends `ArtOf` on to the card's own master row. The check for an empty table is
    // also what makes `rows.front()` below valid.
    if (favorite == player.card_list.end() || rows.empty())
        return nullptr;
    const auto row = std::ranges::find(rows, favorite->card_master_id, &UnitCardRow::card_master_id);
    // The pointer leads into the master table itself, so it must not outlive `root`; `ArtOf`
    // copies what it needs at once.
    return row != rows.end() ? &*row : &rows.front();
}

UIUnitHomeGfx::Picture HomePicture(const std::string& pictureId)
{
    constexpr auto Home = UIDefine::EUnitCardImageType::Home;
    return {.bundleName = UIDefine::CreateUnitCardBundleName(Home, pictureId),
            .imageName = UIDefine::CreateUnitCardImageID(Home, pictureId)};
}

} // namespace

bool UIUnitHomeGfx::Art::IsTopRarity() const
{
    return rarity >= GameDefine::UNIT_RARITY_MAX;
}

UIUnitHomeGfx::Picture UIUnitHomeGfx::Art::Background() const
{
    // The background lies in the same bundle as the art, under the art's name with a suffix: for
    // an art image named `X` it is `X_BG`.
    return {.bundleName = art.bundleName, .imageName = art.imageName + "_BG"};
}

// None for an empty card, or without master data.
std::optional<UIUnitHomeGfx::Art> UIUnitHomeGfx::ArtOf(const std::shared_ptr<UserUnitCardData>& card)
{
    // An empty card ends it before the favourite is looked up, so it clears the view even for a
    // player who has one.
    if (UserUnitCardData::IsNullOrEmpty(card))
        return std::nullopt;
    const ResponseMasterDataRoot* root = GameManager::GetMasterDataRoot();
    if (!root) {
        Log::Error("MasterDataがないよ");
        return std::nullopt;
    }
    // The favourite goes before the card that was passed in, whose own picture is the fallback.
    if (const UnitCardRow* row = FindFavoriteRow(*root))
        return Art{.art = HomePicture(row->card_picture_master_id), .rarity = row->rarity};
    if (const auto& master = card->readMasterUnitCard)
        return Art{.art = HomePicture(master->CardPictureMasterID()), .rarity = master->Rarity()};
    return std::nullopt;
}

void UIUnitHomeGfx::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    Awake();
    if (const std::optional<Art> shown = ArtOf(card))
        ShowArt(*shown);
    else
        HideArt();
}

std::vector<UIUnitHomeGfx::Picture> UIUnitHomeGfx::PicturesOf(const std::shared_ptr<UserUnitCardData>& card)
{
    const std::optional<Art> shown = ArtOf(card);
    if (!shown)
        return {};
    std::vector<Picture> pictures = {shown->art};
    if (shown->IsTopRarity())
        pictures.push_back(shown->Background());
    return pictures;
}

// The two load side by side; the handles are copied first, since the widget may be gone by the second.
Task UIUnitHomeGfx::AwaitLoaded() const
{
    const Ref<ImageWidget> shownArt = art;
    const Ref<ImageWidget> shownBackground = background;
    co_await ImageWidget::AwaitLoaded(shownArt);
    co_await ImageWidget::AwaitLoaded(shownBackground);
}

void UIUnitHomeGfx::KeepArt()
{
    // The new pair is built in full before it replaces the kept one. A part that is not bound
    // leaves its slot empty, which also drops what that slot held before.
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
    // The art is looked up under the button and the background under the view itself, so the
    // background does not depend on the button's position.
    art = FindOrAdd<ImageAssetController>(button, "ICN_03_CARD");
    background = FindOrAdd<ImageAssetController>(*this, "Image_cardBg2048/ICN_03_CARD_BG");
    // Home waits for both before it shows itself.
    for (const Ref<ImageAssetController>& picture : {art, background})
        picture->SetLoadPace(GameManager::Pace::AtOnce);
}

void UIUnitHomeGfx::ShowArt(const Art& shown) const
{
    if (!art)
        return;
    const bool isTopRarity = shown.IsTopRarity();
    button->SetEnable(true);
    // The top rarity puts the button at x = -500 and the others at x = -640, at the same height.
    button->GetTransform()->SetLocalPosition(isTopRarity ? RARE_CARD_BUTTON_POS : NORMAL_CARD_BUTTON_POS);
    art->SetEnable(!isTopRarity);
    art->SetLoadedManualEnable(isTopRarity);
    // The art is loaded for the top rarity too, although it has just been disabled; `PicturesOf`
    // therefore lists both pictures for such a card.
    art->LoadImage(shown.art.bundleName, shown.art.imageName);
    if (isTopRarity) {
        const Picture full = shown.Background();
        ShowLoadedImage(background, full.bundleName, full.imageName);
    } else {
        // Lets go of the background that an earlier top rarity card may have left, since the view
        // can be filled again.
        ReleaseImage(background);
    }
}

void UIUnitHomeGfx::HideArt() const
{
    if (button)
        button->SetEnable(false);
    HideImage(art);
    HideImage(background);
}

} // namespace VQX
