/*
 * Fills one row of the title list and switches its selection marks. As in the episode row, the
 * parts are found once by path and the public methods make sure of that first. Filling, selecting
 * and labelling are separate steps, so a change of one leaves the others as they were.
 */
#include "game/menus/movie/MovieListTitleItem.h"

#include "game/menus/movie/MovieListEpisodeItem.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MovieListTitleItem, "VQX.Menu.MovieListTitleItem");

void MovieListTitleItem::OnCreate()
{
    Awake();
}

void MovieListTitleItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    rootObject = GetGameObject();
    topButton = GetComponent<ButtonController>();
    const Ref<GameObject> widget = rootObject->Find("gfx/Img_Title_Widget");
    thumbnailImage = widget->Find<ImageController>("Image_Thumbnail");
    titleText = widget->Find<TextController>("Txt_TitleName");
    descriptionText = widget->Find<TextController>("Txt_Description");
    periodText = widget->Find<TextController>("Txt_Period");
    selectingFrame = widget->Find("Img_SelectFrame");
    selectingArrow = widget->Find("Image");
}

Ref<ButtonController> MovieListTitleItem::TopButton()
{
    Awake();
    return topButton;
}

void MovieListTitleItem::SetData(const MovieListTitleItemData& record)
{
    Awake();
    // A missing id is treated as an empty one, which clears the picture.
    ShowRowThumbnail(*thumbnailImage, record.thumbnail_ID.value_or(""));
    titleText->SetText(record.titleName);
    descriptionText->SetText(record.description);
    periodText->SetText(record.period);
}

// Writes the period alone, so the time left can be refreshed without loading the picture again.
void MovieListTitleItem::SetPeriodText(const MovieListTitleItemData& record)
{
    Awake();
    periodText->SetText(record.period);
}

void MovieListTitleItem::SetSelect(bool inSelecting)
{
    Awake();
    selectingFrame->SetActive(inSelecting);
    selectingArrow->SetActive(inSelecting);
}

void MovieListTitleItem::SetButtonLabel(std::string inLabel)
{
    Awake();
    topButton->SetLabel(std::move(inLabel));
}

std::string MovieListTitleItem::GetButtonLabel()
{
    Awake();
    return topButton->GetLabel();
}

void MovieListTitleItem::ClearData()
{
    Awake();
    // The row stays hidden after a later SetData until the caller activates it.
    rootObject->SetActive(false);
    topButton->SetLabel("");
    thumbnailImage->UnLoadImage();
    for (const Ref<TextController>& text : {titleText, descriptionText, periodText})
        text->SetText("");
    // SetData leaves the marks alone, so without this a reused row could still look selected.
    SetSelect(false);
}

} // namespace VQX::Menu
