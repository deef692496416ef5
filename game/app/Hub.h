#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/core/run/Hosting.h"

namespace Engine {
class Template;
}

namespace VQX::GameManager {

// The component of the first scene that lives for the whole run. It starts the game, gives the other shares of
// `GameManager` their once-a-frame step, and hosts the tasks that must outlive their callers.
class Hub : public Component {
public:
    void ListFields(Fields& fields) override;

    // Whether the start step has run.
    bool IsInit() const { return mbInit; }
    // Whether the start-up task has got as far as asking for the first root.
    bool IsStartedUp() const { return isStartedUp; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnLowMemory() override;

private:
    void _init();
    static void WhitenForTheTitle();
    Task PrepareResidents();
    Task _startUp();
    void UpdateDataStore();
    void Pause();
    void Resume();

    Asset<Template> touchEffect;
    Asset<Template> swipeEffect;
    bool mbInit = false;
    bool isStartedUp = false;
    bool nowPause = false;
    DateTime applicationPauseSystemTime;
    // The resume has already moved the player's clock on in this frame.
    bool isPauseCalcLocalTimeFrame = false;
};

// Empty until the first scene has woken.
Ref<Hub> Instance();

// The root that the start-up task ends in: "title", unless a test chooses another, or with "" none.
void SetFirstRootTag(std::string rootTag);

} // namespace VQX::GameManager
