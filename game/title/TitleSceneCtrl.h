#pragma once

#include "game/ui/scenes/SceneNode.h"
#include "game/ui/scenes/TitleRootSettings.h"

namespace VQX::Title {

enum class ETitleSceneType { None = -1, Logo, Main };

// The root "title". It forgets the last login, and then shows one screen at a time: the logos, then the title menu.
class TitleSceneCtrl : public SceneNode {
public:
    using RootSettings = Title::RootSettings;

    // None outside the title.
    static Ref<TitleSceneCtrl> Instance();

    Task StartUp(SceneArgs arguments) override;

    // The change begins in the next update.
    void RequestChangeScene(ETitleSceneType type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task _procChangeScene();
    void OnScreenLoaded(const std::string& sceneName, const std::string& bundleName, Ref<SceneNode> node);

    bool isRequestChangeScene = false;
    ETitleSceneType requestChangeSceneType = ETitleSceneType::None;
    ETitleSceneType nowSceneType = ETitleSceneType::None;
};

} // namespace VQX::Title
