/*
 * Declares the settings screen, which keeps two copies of the values it edits. Controls write to
 * one, saving copies it to the other, and any difference between them means unsaved changes. Both
 * ways out, going back and jumping to another menu, rest on that comparison.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/save/Config.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
class Slider;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The settings screen. The volumes are heard as they are edited, but the configuration changes only when it is saved.
class MenuConfigCtrl : public MenuScene {
public:
    // The numeric values index the page table and btnTab, so a new page needs its place in both.
    // Num is the count and not a page.
    enum class SettingType { Sound, Battle, System, Num };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

protected:
    void OnCreate() override;

private:
    // Buttons of which one is selected, in the order of their enumeration.
    using Choices = std::array<Ref<ButtonController>, 3>;
    using JumpAnswer = std::function<void(bool)>;

    // What this screen edits.
    struct Values {
        float bgmVolume = 0;
        float seVolume = 0;
        float voiceVolume = 0;
        EBattleQuality graphicQuality = EBattleQuality::High;
        EHomeMenuHideMode homeMenuHideMode = EHomeMenuHideMode::Invalid;

        static Values Of(const PrefsData::DATA_CONFIG& config);
        void StoreIn(PrefsData::DATA_CONFIG& config) const;
        // Compares the volumes exactly, so a slider put back to almost its old position still
        // counts as a change.
        bool operator==(const Values&) const = default;
    };

    Ref<GameObject> ContentOf(SettingType type) const;
    void SetUpTabs();
    void SetUpSoundPage();
    // The pointer to member picks the field of Values that the slider edits.
    Ref<Slider> SetUpSlider(const std::string& name, int channel, float Values::* volume);
    void SetUpGraphicsPage();
    void SetUpSystemPage();

    void _SetSetting(SettingType type);
    void OnVolume(int channel, float Values::* volume, float value);
    void OnQuality(EBattleQuality quality);
    void OnHideMode(EHomeMenuHideMode mode);
    void _OnSave();

    bool IsChange() const { return edited != saved; }
    Task AskToDiscard(Outcome<bool> isDiscarded);
    void OnPushBack();
    Task LeaveAfterAsking();
    void OnJumpCheck(JumpAnswer answer);
    // Calls the answer with true if the jump may go ahead.
    Task CheckJump(JumpAnswer answer);

    Ref<Animator> top_Animator;
    Ref<Animator> btn_Animator;
    Ref<GameObject> pageGroup;
    Choices btnTab;
    Choices graficBtn;
    Choices homeMenuHideBtn;
    Ref<Slider> sliderBGM;
    Ref<Slider> sliderSE;
    Ref<Slider> sliderVOICE;

    // Follows the controls at each change.
    Values edited;
    // The values as loaded or last saved, against which edited is compared.
    Values saved;
};

} // namespace VQX::Menu
