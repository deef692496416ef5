#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class ButtonController;
class ImageAssetController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// One row of a title's episodes: its picture and name, and the button that shows and changes its quality.
class MovieListEpisodeItem : public Component {
public:
    struct MovieListEpisodeItemData {
        std::string episodeName;
        std::string thumbnail_ID; // of the URL master, also when empty
    };

    void SetData(const MovieListEpisodeItemData& record);
    void SetButtonLabel(std::string inLabel);
    std::string GetButtonLabel();
    void SetQualityButtonLabel(std::string inLabel);
    std::string GetQualityButtonLabel();
    // The quality's picture: 0 low, 1 middle, 2 high.
    void SetQualityImage(int quality);
    void ClearData();

    Ref<ButtonController> TopButton();
    Ref<ButtonController> QualityButton();

protected:
    void OnCreate() override;

private:
    void Awake();

    bool isAwake = false;
    Ref<GameObject> rootObject;
    Ref<ButtonController> topButton;
    Ref<ImageController> thumbnailImage;
    Ref<TextController> episodeNameText;
    Ref<ButtonController> qualityButton;
    Ref<ImageAssetController> qualityButtonImage;
};

// Loads a row's picture from its URL master id. A row whose item has none is cleared, so that a recycled row never
// shows the picture of the item it showed before.
void ShowRowThumbnail(ImageController& image, const std::string& thumbnailId);

} // namespace VQX::Menu
