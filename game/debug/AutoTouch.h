#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace VQX {

class ButtonController;

// A screen-wide guard for an automatic test run: it counts the run's repetitions, shows the count while it runs, and
// calls back when the count is reached or when the developer presses its button. Its objects come from the template
// "Auto_TouchGuard".
class AutoTouch : public Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* TemplateName = "Auto_TouchGuard";

    // A new, hidden overlay under the hub; empty when the content lacks the template.
    static Ref<AutoTouch> Create();
    void Setup(const Ref<GameObject>& object);
    void Init();

    void SetCycle(int num);
    void SetAction(Action newAction) { action = std::move(newAction); }
    void EndCall();
    int GetNowCycle() const { return cycleNow; }
    int GetMaxCycle() const { return cycleMax; }
    // Whether the run goes on after this one.
    bool CycleAdd();

    void SetActive(bool isOn);
    bool IsDispWindow() const;
    void ChangeActive();
    void Close();
    void OnPushClose(const std::string& text, const std::string& label);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void _openImpl();
    void OnButton();

    Ref<GameObject> topGO;
    Ref<ButtonController> buttonClose; // never set: the guard's own button is bound in Setup
    int cycleNow = 0;
    int cycleMax = 1;
    Action action;
    Ref<Text> autoText;
};

} // namespace VQX

// The core's one overlay, made at its first use and kept for the run. No screen of this edition starts a run.
namespace VQX::GameManager {

Ref<AutoTouch> autoTouch();
void SetAutoTouch(bool flag, int num, AutoTouch::Action action);
// One repetition of a shown run; the last one calls the run's action and hides the overlay.
void AddAutoTouch();
// 0 without an overlay.
int GetNowCircle();
int GetMaxCircle();

} // namespace VQX::GameManager
