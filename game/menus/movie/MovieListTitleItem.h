#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <optional>
#include <string>

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// One row of the movie titles: its picture, name, description and viewing time left, and the marks of the selection.
class MovieListTitleItem : public Component {
public:
    struct MovieListTitleItemData {
        std::string titleName;
        std::string description;
        std::string period;
        std::optional<std::string> thumbnail_ID; // of the URL master
    };

    void SetData(const MovieListTitleItemData& record);
    void SetPeriodText(const MovieListTitleItemData& record);
    void SetSelect(bool inSelecting);
    void SetButtonLabel(std::string inLabel);
    std::string GetButtonLabel();
    void ClearData();

    Ref<ButtonController> TopButton();

protected:
    void OnCreate() override;

private:
    void Awake();

    bool isAwake = false;
    Ref<GameObject> rootObject;
    Ref<ButtonController> topButton;
    Ref<ImageController> thumbnailImage;
    Ref<TextController> titleText;
    Ref<TextController> descriptionText;
    Ref<TextController> periodText;
    Ref<GameObject> selectingFrame;
    Ref<GameObject> selectingArrow;
};

} // namespace VQX::Menu
