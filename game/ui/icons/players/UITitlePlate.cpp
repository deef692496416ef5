/*
 * Shows a title as text on a plate picture. The overloads turn their source into a text and an
 * image id, then take one of two ways: ReplaceTitle falls back to the template's picture when
 * there is no id, while ShowTitle alone leaves the current one. ReplaceTitle goes through
 * ShowTitle, which wakes the view, so the overloads need not do it. UITitleIcon takes no data and
 * gets its fixed pictures while binding.
 */
#include "game/ui/icons/players/UITitlePlate.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/ProgressRows.h"
#include "game/data/master/tables/Title.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UITitlePlate, "VQX.UITitlePlate");
VQX_COMPONENT(UITitleIcon, "VQX.UITitleIcon");

void UITitlePlate::SetData(const std::shared_ptr<UserPlayerMixedData>& player)
{
    if (player)
        ReplaceTitle(player->TitleEquipedName(), player->TitleEquipedBGImageID());
    else
        ReplaceTitle({}, {});
}

void UITitlePlate::SetData(const std::string& titleId1, const std::string& titleId2)
{
    // Either lookup may give null, so firstOf tests a title before it reads the type.
    const std::array titles = {GameManager::GetMasterData_Title(titleId1), GameManager::GetMasterData_Title(titleId2)};
    const auto firstOf = [&titles](GameDefine::ETitleType type) {
        const auto found =
            std::ranges::find_if(titles, [type](const auto& title) { return title && title->TitleType() == type; });
        return found != titles.end() ? *found : nullptr;
    };
    const auto front = firstOf(GameDefine::ETitleType::Front);
    const auto back = firstOf(GameDefine::ETitleType::Back);
    // A standalone title wins over two halves. A back "Slayer" and a front "Dragon ", given in
    // that order, read "Dragon Slayer" with the front's picture. A half without its partner leaves
    // the plate blank.
    if (const auto standalone = firstOf(GameDefine::ETitleType::Standalone))
        ReplaceTitle(standalone->TitleName(), standalone->TitleImageID());
    else if (front && back)
        ReplaceTitle(front->TitleName() + back->TitleName(), front->TitleImageID());
    else
        ReplaceTitle({}, {});
}

void UITitlePlate::SetData(const ResponseMasterDataTitle& title)
{
    ShowTitle(title.title_name, title.title_image_id);
}

void UITitlePlate::SetData(std::span<const ResponseMasterDataTitle> titles)
{
    if (titles.empty())
        return;
    std::string text;
    // Orders the texts by type, one pass per type from 0: for types 1 and 0 in the span, the first
    // pass adds the second title and the next pass the first. The picture is that of the span's
    // first element, whatever its type.
    for (int type = 0; type < std::ssize(titles); ++type) {
        for (const ResponseMasterDataTitle& title : titles) {
            if (title.title_type == type)
                text += title.title_name;
        }
    }
    ShowTitle(text, titles.front().title_image_id);
}

void UITitlePlate::SetData(const std::shared_ptr<MASTER_DATA_TITLE>& title)
{
    if (title)
        ShowTitle(title->TitleName(), title->TitleImageID());
}

void UITitlePlate::BindParts()
{
    background = FindOrAdd<ImageAssetController>(*this, "Base");
    titleText = FindOrAdd<TextController>(*this, "text_Title");
}

void UITitlePlate::ShowTitle(const std::string& text, const std::string& imageId)
{
    Awake();
    Write(titleText, text);
    // No title, no plate: an empty plate would look like a title that failed to load.
    Show(background, !text.empty());
    // One id serves twice: the bundle's name is made from it, and it is the image's name within
    // the bundle.
    if (!imageId.empty())
        ShowLoadedImage(background, UIDefine::CreateTitleBgBundleName(imageId), imageId);
}

void UITitlePlate::ReplaceTitle(const std::string& text, const std::string& imageId)
{
    // A plate used before may still have another player's picture, which ShowTitle keeps when the
    // id is empty; the listed picture then replaces it.
    ShowTitle(text, imageId);
    // The template lists its own picture first.
    if (imageId.empty())
        ShowListedImage(background, 0);
}

void UITitleIcon::BindParts()
{
    // The frame is bound first, because the next step dereferences gfx.
    BindFrame("Mask/ICN_04_TITLE");
    FindHidden(*gfx, "Announce_Upper", Part::Optional);
    ShowFrame(GameManager::GetTitleIconBaseImage(), GameManager::GetTitleIconFrameImage());
    ShowImage(picture, GameManager::GetTitleIconImage());
}

} // namespace VQX
