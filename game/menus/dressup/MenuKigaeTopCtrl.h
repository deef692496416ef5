#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

class MenuKigaeTop;

// The way into the dress-up viewer: it loads the character select screen as its child and hands it its start
// arguments, so that "back" from a character's dress-up shows her page again.
class MenuKigaeTopCtrl : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Ref<MenuKigaeTop> NowMenuScene() const { return nowMenuScene; }
    // What "back" reopens this screen with.
    void SetHistoryGiveArg(SceneArgs arguments) { historyGiveArg = std::move(arguments); }

protected:
    void OnCreate() override;

private:
    Ref<MenuKigaeTop> nowMenuScene;
};

// A host of the same shape for the card list of the sale; no row of the menu table names it in this edition.
class MenuKigaeSelectCtrl : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Ref<MenuScene> NowMenuScene() const { return nowMenuScene; }

protected:
    void OnCreate() override;

private:
    Ref<MenuScene> nowMenuScene;
};

} // namespace VQX::Menu
