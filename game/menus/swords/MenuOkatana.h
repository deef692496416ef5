#pragma once

#include "game/core/define/MenuType.h"
#include "game/ui/menu/MenuScene.h"

namespace VQX {
class ButtonController;
} // namespace VQX

namespace VQX::Menu {

// The sword workshop's hub: the ways to forging, refining, reinforcement and the limit break, and the help page.
class MenuOkatana : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnUpdate() override;

private:
    void BindButtons();
    Ref<ButtonController> BindWay(std::string_view path, std::string_view textID, MenuDefine::EMenuType menu);
    void BindHelpButton();
    void OpenHelp();
    void CloseHelp();

    Ref<ButtonController> gotoOkatanaForm_Button;
    Ref<ButtonController> gotoOkatanaReinforcement_Button;
    Ref<ButtonController> gotoOkatanaRefine_Button;
    Ref<ButtonController> gotoOkatanaLimitBreak_Button;
    Ref<ButtonController> webView_Button;
};

} // namespace VQX::Menu
