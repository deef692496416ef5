/*
 * Swaps the screens of the title under a white fade. `StartUp` covers the screen, waits for the
 * clean-up after the last session and asks for the logos or, if they are to be skipped, the menu.
 * `RequestChangeScene` only notes the wish; the next `OnUpdate` starts `_procChangeScene`, which
 * unloads the old scene, loads the new one and fades the white away. `OnScreenLoaded` records
 * which screen is up, and the next change relies on that to know what to unload.
 */
#include "game/title/TitleSceneCtrl.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Texture.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/title/TitleLogoCtrl.h"
#include "game/title/TitleMainCtrl.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Title {
namespace {

constexpr float FadeInSeconds = 0.3f;

struct STitleSceneInfo {
    ETitleSceneType sceneType;
    const char* sceneName;
    SceneNodeType (*codeType)();
    const char* rootObjectName;
};

constexpr STitleSceneInfo SCENE_INFOS[] = {
    {ETitleSceneType::Logo, "title_ui_logo", SceneNodeType::Of<TitleLogoCtrl>, "Canvas_title_logo"},
    {ETitleSceneType::Main, "title_ui_main", SceneNodeType::Of<TitleMainCtrl>, "Canvas_title"},
};

PerRun<Ref<TitleSceneCtrl>> instance;

const STitleSceneInfo& _getSceneInfo(ETitleSceneType type)
{
    const auto row = std::ranges::find(SCENE_INFOS, type, &STitleSceneInfo::sceneType);
    // An unknown type falls back to Main. The recursion ends because Main has a row; without that
    // row it would never end.
    return row != std::end(SCENE_INFOS) ? *row : _getSceneInfo(ETitleSceneType::Main);
}

Task Whiten()
{
    return GameManager::FadeStart(0, Color::White());
}

// The pictures that a screen's scene names start decoding on workers while the scene loads under the white, so that its
// first frame only uploads them, where the logos' first frame decoded the publisher's logo on the drawing thread. The
// caller holds them until the scene has loaded them itself.
std::vector<Asset<Texture>> DecodePicturesAhead(std::string_view sceneName)
{
    std::vector<Asset<Texture>> pictures;
    for (std::shared_ptr<Resource>& used :
         SceneLoader::LoadUsed(sceneName, AssetKinds::Picture, AssetType::Of<Texture>())) {
        if (Asset<Texture> picture = Asset<Resource>(std::move(used)).As<Texture>()) {
            picture->DecodeAhead();
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

} // namespace

VQX_COMPONENT(TitleSceneCtrl, "VQX.Title.TitleSceneCtrl");

Ref<TitleSceneCtrl> TitleSceneCtrl::Instance()
{
    return *instance;
}

void TitleSceneCtrl::OnCreate()
{
    *instance = this;
}

Task TitleSceneCtrl::StartUp(SceneArgs arguments)
{
    co_await Whiten();
    co_await SceneNode::StartUp(arguments);

    TutorialManager::Instance()->OnReturnTitle();
    Outcome<ContactResult> cleanUp;
    // Awaited, since its outcome decides whether a screen is shown, the title is restarted or the
    // application quits.
    co_await GameManager::OnReturnTitle(cleanUp.Setter());

    // A sound bank that is missing or damaged has been logged, and leaves the game playable without it.
    if (cleanUp->IsSuccess() || cleanUp->errorAction == GameDefine::VQXErrorAction::None)
        RequestChangeScene(ArgOr<RootSettings>(arguments, 0).isSkipLogo ? ETitleSceneType::Main
                                                                        : ETitleSceneType::Logo);
    else if (cleanUp->errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        GameManager::ReturnTitle();
    else if (cleanUp->errorAction == GameDefine::VQXErrorAction::ApplicationQuit)
        GameManager::ApplicationQuit();
}

void TitleSceneCtrl::RequestChangeScene(ETitleSceneType type)
{
    // Two requests before the next update make one change, to the type asked for last.
    isRequestChangeScene = true;
    requestChangeSceneType = type;
}

void TitleSceneCtrl::OnUpdate()
{
    if (isRequestChangeScene)
        Start(_procChangeScene());
}

Task TitleSceneCtrl::_procChangeScene()
{
    // Cleared before the first wait, or the next update would start a second change alongside this
    // one.
    isRequestChangeScene = false;
    if (requestChangeSceneType == ETitleSceneType::None)
        co_return;

    // Nothing is unloaded for the first screen. Going from the logos to the menu, "title_ui_logo"
    // is unloaded under the white and the type set to None before "title_ui_main" is loaded.
    if (nowSceneType != ETitleSceneType::None) {
        co_await Whiten();
        co_await UnLoadChildScene(_getSceneInfo(nowSceneType).sceneName);
        nowSceneType = ETitleSceneType::None;
    }

    const STitleSceneInfo info = _getSceneInfo(requestChangeSceneType);
    // Not read again, but it must live until the load has finished, or the decoded pictures could
    // be freed before the scene takes them up.
    const std::vector<Asset<Texture>> decoding = DecodePicturesAhead(info.sceneName);
    co_await LoadChildScene({.assetName = info.sceneName,
                             .addComponentType = info.codeType(),
                             .addComponentObjectName = info.rootObjectName,
                             .loadedChildSceneCallback = Bind(this, &TitleSceneCtrl::OnScreenLoaded)});
    GameManager::FadeStartEx(FadeInSeconds, Color::White().WithAlpha(0));
}

void TitleSceneCtrl::OnScreenLoaded(const std::string&, const std::string&, Ref<SceneNode> node)
{
    const Ref<Menu::MenuScene> screen = node.As<Menu::MenuScene>();
    if (!screen)
        return;
    screen->SetTargetCamera(GameManager::UICamera());
    screen->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
    // The request becomes the current type and is itself left at None: once the logos have loaded,
    // the pair is Logo and None.
    nowSceneType = std::exchange(requestChangeSceneType, ETitleSceneType::None);
}

} // namespace VQX::Title
