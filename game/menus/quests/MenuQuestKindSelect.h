#pragma once

#include "engine/base/Outcome.h"
#include "engine/base/TimeSpan.h"
#include "game/core/define/MenuType.h"
#include "game/data/records/quest/UserQuestKindStatusGroupSack.h"
#include "game/ui/menu/MenuScene.h"

#include <string>

namespace VQX {
class ButtonController;
class RectTransformGroup;
class TextController;
} // namespace VQX

namespace VQX::Menu {

class MenuQuestKindPartSelectWindow;

// The quest screen. In this edition it leads only into the episode library: its record button opens the library at
// its top, and the window of the story's parts opens it on one part.
class MenuQuestKindSelect : public MenuScene {
public:
    static constexpr const char* PartSelectSceneName = "Quest_Select_PartSelect_Floating";

    // A button of the screen, with its optional badges.
    struct QuestButton {
        Ref<GameObject> topGO;
        Ref<ButtonController> button;
        Ref<GameObject> newIcon;
        Ref<GameObject> campaignIcon;
        Ref<GameObject> preparation_GO;
        Ref<TextController> preparation_Text;
        Ref<GameObject> remainingTime_GO;
        Ref<TextController> remainingTime_Text;
        Ref<GameObject> valueGO;
        Ref<TextController> valueTitle_Text;
        Ref<RectTransformGroup> value_Text;
        TimeSpan beforeTimeSpan;
        bool isExchangeTime = false;

        QuestButton() = default;
        explicit QuestButton(Ref<GameObject> object);
        // Shows the lock banner with this text; hides it for none.
        void SetPreparationText(const std::string& text);
        void SetRemainingTime(TimeSpan span, bool isExchange);
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Ref<MenuQuestKindPartSelectWindow> PartSelectWindow() const { return partSelectWindow; }
    bool IsStartUpEnd() const { return isStartUpEnd; }

protected:
    void OnCreate() override;

private:
    Task LoadPartSelectWindow(Outcome<ContactResult> result);
    void BuildQuestKindGroups();
    void OpenPartSelectWindow();
    void FailStartUp();
    void OnRecord();
    void ChangeMenu(MenuDefine::EMenuType type);
    void OnBack();

    QuestButton record_Button;
    Ref<MenuQuestKindPartSelectWindow> partSelectWindow;
    bool isStartUpEnd = false;
    std::string tempSelectStoryQuestKindMasterID;
    UserQuestKindStatusGroupSack statusGroupSack;
};

} // namespace VQX::Menu
