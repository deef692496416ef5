#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The first page of the exchange shop: a picture button for each group of offers, shown once its picture is in.
class MenuExchangeTop : public MenuScene {
public:
    struct ButtonItem {
        explicit ButtonItem(Ref<GameObject> row);
        void LoadImage(std::string url);
        void Dispose();

        Ref<GameObject> top_GO;
        Ref<ButtonController> button;
        Ref<ImageController> image_loader;
        bool isLoading = false;
    };

    static const std::array<int, 2> MAIN_ANIM_LIST; // in, out

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    void _pushButton(const std::string& text, const std::string& label);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddGroupButton(int index);

    Ref<ScrollRect> scrollRect;
    Ref<GameObject> buttonBase_GO;
    std::vector<ButtonItem> buttonItemList;
    Ref<TextController> blankText;
    Ref<Animator> top_Animator;
};

} // namespace VQX::Menu
