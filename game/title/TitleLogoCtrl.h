#pragma once

#include "game/title/LogoViewer.h"
#include "game/ui/menu/MenuScene.h"

namespace VQX::Title {

// The first screen: the logos on a white board. After the last it asks for the title menu.
class TitleLogoCtrl : public Menu::MenuScene {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class EStep { None = -1, StartUp, View_Ready, View_Main, NextScene_Ready, NextScene_Main };

    Task _procView();

    LogoViewer logoViewer;
    EStep _step = EStep::None;
};

} // namespace VQX::Title
