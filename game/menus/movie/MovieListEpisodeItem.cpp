/*
 * Fills, labels and clears one row of the episode list. The row looks up its parts by path once,
 * on first use, and keeps them. Its public methods go through that lookup before they touch a
 * part, so a row can be filled before its creation hook has run. The button labels are plain
 * strings that the caller stores on the buttons and reads back.
 */
#include "game/menus/movie/MovieListEpisodeItem.h"

#include "game/data/master/MasterLookups.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MovieListEpisodeItem, "VQX.Menu.MovieListEpisodeItem");

void ShowRowThumbnail(ImageController& image, const std::string& thumbnailId)
{
    // An empty id skips the master lookup; an empty id and an id with an empty URL both end in the
    // unload below.
    const std::string url = thumbnailId.empty() ? "" : GameManager::GetMasterStr_Url(thumbnailId);
    if (url.empty()) {
        image.UnLoadImage();
        return;
    }
    image.LoadImage_WWW(url, true, true, false);
}

void MovieListEpisodeItem::OnCreate()
{
    Awake();
}

void MovieListEpisodeItem::Awake()
{
    // Later calls stop here, so the paths are searched once per row.
    if (isAwake)
        return;
    isAwake = true;
    rootObject = GetGameObject();
    topButton = GetComponent<ButtonController>();
    const Ref<GameObject> widget = rootObject->Find("gfx/Img_Episode_Widget");
    thumbnailImage = widget->Find<ImageController>("Image_Thumbnail");
    episodeNameText = widget->Find<TextController>("Txt_EpisodeName");
    qualityButton = widget->Find<ButtonController>("Button_Quality");
    qualityButtonImage = widget->Find<ImageAssetController>("Button_Quality/gfx/Image_QualityButton");
}

Ref<ButtonController> MovieListEpisodeItem::TopButton()
{
    Awake();
    return topButton;
}

Ref<ButtonController> MovieListEpisodeItem::QualityButton()
{
    Awake();
    return qualityButton;
}

void MovieListEpisodeItem::SetData(const MovieListEpisodeItemData& record)
{
    Awake();
    ShowRowThumbnail(*thumbnailImage, record.thumbnail_ID);
    episodeNameText->SetText(record.episodeName);
}

void MovieListEpisodeItem::SetButtonLabel(std::string inLabel)
{
    Awake();
    topButton->SetLabel(std::move(inLabel));
}

std::string MovieListEpisodeItem::GetButtonLabel()
{
    Awake();
    return topButton->GetLabel();
}

void MovieListEpisodeItem::SetQualityButtonLabel(std::string inLabel)
{
    Awake();
    qualityButton->SetLabel(std::move(inLabel));
}

std::string MovieListEpisodeItem::GetQualityButtonLabel()
{
    Awake();
    return qualityButton->GetLabel();
}

void MovieListEpisodeItem::SetQualityImage(int quality)
{
    Awake();
    qualityButtonImage->SetImage(quality);
}

void MovieListEpisodeItem::ClearData()
{
    Awake();
    // SetData does not show the row again, so whoever reuses it has to activate it.
    rootObject->SetActive(false);
    topButton->SetLabel("");
    thumbnailImage->UnLoadImage();
    episodeNameText->SetText("");
}

} // namespace VQX::Menu
