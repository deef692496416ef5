#pragma once

#include "game/data/wire/quests/EventRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ImageController;
} // namespace VQX

namespace VQX::Menu {

class questEventMenuController;

// The event list: a button for each event whose rewards are still paid, with the time left of its play and of its
// reward period and how many of its point rewards are ready; a tap opens the event's page.
class questEventTop : public MenuScene {
public:
    using responceEvent = questEventConnection::responceEvent;

    static constexpr const char* Ended = "終了";

    Task StartUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CleanUp(SceneArgs arguments) override;

    // "2日", "3時間", "0分" or "終了", by the largest part of what is left until the date.
    static std::string atoIkutu(const std::string& endDate);
    // The badge: none below 1, and "+" past 99.
    static std::string BadgeText(int count);

protected:
    void OnCreate() override;

    void setScroll();
    // Returns the row, or none for an event whose rewards have ended.
    Ref<GameObject> setScrollParts(const responceEvent& event);
    void contactListClear();
    virtual void OnRowPush(const std::string& eventId);

    Ref<questEventMenuController> qCon;

private:
    void ShowCharacter() const;

    Ref<GameObject> scrollObjPref;
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<GameObject>> scrollObjList;
    std::vector<responceEvent> eventList;
    Ref<Animator> openAnim;
    Ref<ImageController> character_Image;
    Ref<GameObject> defaultCharacter_GO;
    bool err = false;
};

// The list as the screen shows it when entered from home: building each row selects its event and goes on to that
// event's page by itself; its rows take no taps.
class questEventTop_FromHome : public questEventTop {
protected:
    void OnRowPush(const std::string& eventId) override;
    Task StartUp(SceneArgs arguments) override;
};

} // namespace VQX::Menu
