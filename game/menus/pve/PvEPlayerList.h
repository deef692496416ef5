#pragma once

#include "engine/base/DateTime.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class ImageController;
class TextExGroup;
class UIUnitIcon2;
class UserPartyPvEData;
} // namespace VQX

namespace VQX::Menu {

class PvEMenuControler;
class PvEPlayerList;

// One offered opponent on the list: name, rank, title, grade, power and leader, and the challenge button, which says
// whether the opponent has been fought already.
class PvEPlayer : public Component {
public:
    using PvEPlayerDelegate = std::function<void(std::shared_ptr<UserPartyPvEData>)>;
    using PvEPlayerChallengeDelegate = PvEPlayerDelegate;

    void setPlayerData(std::shared_ptr<UserPartyPvEData> d, Ref<PvEPlayerList> _pList);
    const std::shared_ptr<UserPartyPvEData>& Data() const { return dat; }

    PvEPlayerDelegate callback;
    PvEPlayerChallengeDelegate challengeButtonCallback;

private:
    void OnRow();
    void OnChallenge();
    Task createDialog();
    Task error(ContactResult result);

    std::shared_ptr<UserPartyPvEData> dat;
    Ref<UIUnitIcon2> icon;
    Ref<ButtonController> Button_Challenge;
    Ref<ImageAssetController> challengeButton_Image;
    Ref<PvEPlayerList> plist;
};

// The opponents that the league offers for the open term, and the renewal of the offer, which opens a quarter of an
// hour after the last one, at four in the morning, or in another term; until then it counts down.
class PvEPlayerList : public MenuScene {
public:
    static constexpr int reloadGameHour = 4;

    Task StartUp(SceneArgs inArg) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    void contactListSet();
    void contactListClear();
    // Whether a renewal is allowed now.
    bool IsReloadAllowed() const;
    // "mm:ss" until the renewal opens.
    std::string Countdown() const;

    Ref<PvEMenuControler> Controler() const;
    // Every press of the list and its rows passes this lock.
    bool TakePress();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void reloadOn();
    void reloadOff();
    void reloadCallback();
    Task reload();
    Task raycastTrue();
    void OnReloaded(bool isDone);
    void OnRowPress(std::shared_ptr<UserPartyPvEData> party);
    void OnChallenge(std::shared_ptr<UserPartyPvEData> party);

    Ref<GameObject> scrollView;
    Ref<GameObject> listContent;
    Ref<GameObject> list_asset;
    std::vector<Ref<GameObject>> pvePlayerList;
    Ref<ButtonController> reload_btn;
    Ref<ImageController> reload_img;
    Ref<TextExGroup> reloadTime;
    Ref<Engine::Animator> top_Animator;
    int nowTrum = 0;
    std::string lastReloadTime;
    int lastTurmNum = -1;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
    bool nowOn = false;
    bool reflashActiv = false;
};

} // namespace VQX::Menu
