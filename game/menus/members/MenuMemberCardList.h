#pragma once

#include "game/core/define/IconTypes.h"
#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/menus/members/StrengtheningHost.h"

namespace VQX::Menu {

// Lists every unit card and every support card, on two tabs. Its start argument is a ListType.
class MenuMemberCardList : public MenuListAll2 {
public:
    // In a plain list a tap opens the card's details. Under the strengthening hub it picks the card to strengthen.
    enum class ListType { ListView, Select };
    using TabType = MemberTabType;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    TabType GetTabType() const { return rootStrengthen ? rootStrengthen->listTabType : tabType; }
    void SetTabType(TabType tab) { (rootStrengthen ? rootStrengthen->listTabType : tabType) = tab; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override;
    void _UpdateSort() override;
    void OnLifting() override;

private:
    bool IsSelecting() const { return listType == ListType::Select; }
    bool IsOnUnits() const { return GetTabType() == TabType::MainUnit; }
    GameDefine::EIconConditionScene IconScene() const;

    void ShowHeading() const;
    void BuildPages();
    void StartTutorial() const;
    void FillUnitIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card);
    void FillSupportIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card);

    void _ChangeTab(const std::string& label);
    void ShowCountsAndHeader();
    void ShowUnits();
    void ShowSupports();

    void OnUnitTap(int userCardID);
    void OnSupportTap(int userCardID);
    Task OpenGrowthBoard(int userCardID);
    bool CanOpenDetails() const;
    void OpenUnitDetails(int userCardID);
    void OpenSupportDetails(int userCardID);

    ListType listType = ListType::ListView;
    TabType tabType = TabType::MainUnit; // while there is no host to keep it
    Ref<StrengtheningHost> rootStrengthen;
    UnitCardPage unitPage;
    SupportCardPage supportPage;
    KeptBundles bundleList;
};

} // namespace VQX::Menu
