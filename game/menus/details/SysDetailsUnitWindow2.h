/*
 * Declares the details window for an owned unit card and the two functions that open it, one from
 * full settings and one from a card ID.
 */
#pragma once

#include "game/menus/details/SysDetailsCardWindow.h"

namespace Engine {
class ScrollRect;
}

namespace VQX {
class UISkillInfomationSimple2;
class UIUnitCard2;
class UIUnitCardUpAnim;
} // namespace VQX

namespace VQX::Menu {

// An owned unit card: its status, its skills and its story.
class SysDetailsUnitWindow2 : public SysDetailsCardWindow {
public:
    using CardCallback = std::function<void(std::shared_ptr<UserUnitCardData>)>;

    struct Settings {
        // Must come with its card and character master rows, or the window ends without opening.
        std::shared_ptr<UserUnitCardData> data;
        CardCallback callBack; // never called
        EndCallback endCallback;
        CardCallback kyokaCallback; // never called
        // The window has neither button, whatever these say.
        bool useStrengtheBtn = false;
        bool useLockBtn = true;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnOpened() override;
    void OnCloseButton() override;
    Task PrepareToEnd() override;

private:
    // The values are tab indices for _setTab and follow the order in which OnCreate adds the tabs.
    enum Tab { Parameter, Skills, Flavor };

    void ListSkills(const std::shared_ptr<UserUnitCardData>& unit);
    Ref<UISkillInfomationSimple2> AddSkillRow();

    Ref<UIUnitCard2> card;
    Ref<UIUnitCardUpAnim> enlargedCard;
    Ref<ScrollRect> skillList;
    // Stays hidden in the list and is only cloned, never filled with a skill itself.
    Ref<GameObject> skillRowPattern;
    // Holds the clones but not the pattern, so destroying all of them still leaves something to
    // clone for the next unit.
    std::vector<Ref<GameObject>> skillRows;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsUnitWindow(Menu::SysDetailsUnitWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsUnitWindow(int userCardID, Menu::SysDetailsWindow::EndCallback endCallback,
                                   bool isCached = true);

} // namespace VQX::GameManager
