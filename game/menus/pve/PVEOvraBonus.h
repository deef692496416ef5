#pragma once

#include "engine/assets/Asset.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <map>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The first league's character bonus: a tab for the characters it helps and one for those it hinders, up to five of
// each, and for the chosen character her picture, her name and one row per effect with the parameter and the signed
// value, helpful values in the row's own colour and harmful ones in red. The league's top and the party screen open
// it with the bonus list, the tab to open on and the character to show first; without them it closes at once.
class PVEOvraBonus : public SysCmnDialogWindow {
public:
    static constexpr int effCharaNum = 5;

    Task StartUp(SceneArgs args) override;

    void changeTab(bool downFupT);
    void selectChara(const std::string& charaMasID);
    void clickChara(int num, bool up);
    static std::string getParamText(int kind);
    // The value as a row shows it, and whether it helps.
    static std::pair<std::string, bool> ValueText(const miniCharaCreate::bonusStatus& status);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Side {
        std::array<Ref<ButtonController>, effCharaNum> buttons;
        std::array<Ref<ImageAssetController>, effCharaNum> images;
        std::array<Ref<Engine::Animator>, effCharaNum> effects;
        Ref<GameObject> selectObj;
        Ref<ImageAssetController> selectImage;
        Ref<ButtonController> tab;
    };

    void BindSide(Side& side, const char* charaPath, const char* prefab, const char* effect, const char* selectPath,
                  const char* selectImagePath, const char* tabPath);
    Task LoadPictures(std::vector<pveEffectOvra> list);
    void FillButtons(bool isUp);
    bool ShowPicture(bool isUp, const std::string& id);
    void createList(const std::vector<miniCharaCreate::bonusStatus>& entries);
    void contactListClear();
    bool TakePress();
    void OnTab(bool isUp);
    void OnChara(const std::string& label);
    void OnClose();
    Side& SideOf(bool isUp) { return isUp ? up : down; }
    const decltype(miniCharaCreate::bonusData::upData)& DataOf(bool isUp) const;

    Side up;
    Side down;
    Ref<TextController> charaName;
    Ref<TextController> explain;
    Ref<Engine::ScrollRect> scrollRect;
    Ref<GameObject> scrollMoto;
    std::vector<Ref<GameObject>> scrollList;
    Color buleColor;
    std::map<std::string, Asset<ResourceImage>> miniCharaImage;
    miniCharaCreate::miniCharaOffsetList offsetBank;
    miniCharaCreate::bonusData data;
    bool nowTabDownFUpT = true;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

} // namespace VQX::Menu
