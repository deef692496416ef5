#pragma once

#include "game/menus/details/SysDetailsWindow.h"
#include "game/ui/icons/swords/UIWeaponEquipMember.h"

namespace VQX {
class UISkillInfomationSimple2;
class UIStatusInfomationWeaponInLimitBreak;
class UIWeaponName2;
} // namespace VQX

namespace VQX::Menu {

class WeaponGrowthPage;

// A sword: an owned one, the same before and after a change, or one that nobody owns yet.
class SysDetailsWeaponWindow2 : public SysDetailsWindow {
public:
    // The handle is always an empty one.
    using EndCallbackOkatanaDetail = std::function<void(TaskHandle)>;

    // Chooses the title.
    enum class WeaponDetailType { Info, KyokaResult, SaiseiResult, RefineResult, LimitBreakResult };

    struct Settings {
        std::shared_ptr<UserWeaponData> data;
        std::shared_ptr<UserWeaponData> dataAfter;                     // with it, the window compares
        std::function<void(std::shared_ptr<UserWeaponData>)> callBack; // never called
        EndCallbackOkatanaDetail endCallback;
        int addExp = 0;                     // not shown
        std::string masterWeaponIdToSimple; // shown in place of `data`
        std::string windowTitle;            // not shown
        WeaponDetailType detailType = WeaponDetailType::Info;
        bool bgDisable = false;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnOpened() override { _setTab(State); }
    void _setTab(int index) override;

private:
    enum Tab { State, Reinforce, Text };

    void ShowOwned(const std::shared_ptr<MASTER_DATA_WEAPON>& master, const std::shared_ptr<UserWeaponData>& before,
                   const std::shared_ptr<UserWeaponData>& changed);
    void ShowUnowned(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    void ShowDescription(const MASTER_DATA_WEAPON& master) const;

    Ref<UIWeaponName2> namePanel;
    Ref<UIStatusInfomationWeaponInLimitBreak> statusPanel;
    Ref<UISkillInfomationSimple2> skillPanel;
    Ref<WeaponGrowthPage> growthPage;
    EquipMemberIcons equipMembers;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsWeaponWindow(Menu::SysDetailsWeaponWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsWeaponWindow(int userWeaponID,
                                     Menu::SysDetailsWeaponWindow2::EndCallbackOkatanaDetail endCallback,
                                     bool isCached = true);

} // namespace VQX::GameManager
