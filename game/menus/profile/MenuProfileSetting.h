#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::PrefsData {
struct DATA_USER;
}

namespace VQX::Menu {

// The player's own profile, where they change their name, their comment and their titles. All of it but the rank lives
// in the working copy of the player file; no server hears of it.
class MenuProfileSetting : public MenuScene {
public:
    static constexpr int NameLimit = 10;
    static constexpr int CommentLimit = 40;

    Task StartUp(SceneArgs arguments) override;

    // No control of the screen leads here.
    void CopyUserID();

private:
    using Action = Task (MenuProfileSetting::*)();

    // Does nothing during another action.
    void Begin(Action action);
    Task RunAndRefresh(Action action);
    Task SettingName();
    Task SettingComment();
    Task SettingTitle();
    Task ShowCopiedUserID();

    void UpdateProfileData();
    void SetText(std::string_view path, std::string text) const;
    void ShowFavourite(const PrefsData::DATA_USER& player) const;
    void ShowTitles(const PrefsData::DATA_USER& player) const;

    Ref<GameObject> profile;
    TaskHandle runningAction;
};

} // namespace VQX::Menu
