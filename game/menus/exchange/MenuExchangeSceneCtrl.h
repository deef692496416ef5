#pragma once

#include "game/core/run/ContactResult.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX::Menu {

// The exchange shop. It shows nothing of its own: it fetches the player's offers, then shows either the top, with a
// button for each group, or the list of one group. Every start and every exchange fetches the offers again, and a
// failed fetch sends the player back to the title.
class MenuExchangeSceneCtrl : public MenuHierarchyCtrl {
public:
    using Settings = ExchangeSettings;
    using EHierarchy = Settings::EHierarchy;
    static constexpr const char* PAGE_BUNDLE = "menu/exchange/scene-ui-exchange";

    static Ref<MenuExchangeSceneCtrl> Instance();

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    const std::string& SelectExchangeGroupMasterID() const { return selectExchangeGroupMasterID; }
    std::shared_ptr<UserItemExchangeGroupData> SelectExchangeGroupData() const;
    int SelectExchangeItemDataNum() const;
    static std::string GetExchangeUpdateTypeText(UserItemExchangeData::EUpdateType type);

    // Fetches the offers of the group that the screen was opened on, or of its type of menu.
    Task UpdateSack(DelegateContactEnd callback);

    // Chooses the group at once; the list opens only when nothing else is under way. Its rows' icon bundles load
    // while the top goes, so that their pictures are there as the list comes in.
    void RequestChangeHierarchy_List(const std::string& groupMasterID);
    void RequestReturnHome();

    bool playVoice = false; // the top has started the shop's voice on this visit
    const Settings& NowSettings() const { return nowSettings; }

protected:
    void OnCreate() override;

private:
    void TakeSettings(const SceneArgs& arguments);
    void LoadIconBundles(const UserItemExchangeGroupData& group);
    void ReleaseIconBundles();

    std::string selectExchangeGroupMasterID;
    Settings nowSettings;
    std::vector<std::string> iconBundles; // taken by LoadIconBundles, each once
};

} // namespace VQX::Menu
