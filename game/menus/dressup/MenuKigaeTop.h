/*
 * Models the looping character view as nested owners: MenuKigaeTop holds the panels, a GroupItem
 * holds its pages and a PageItem its characters. Calls that enable characters or set callbacks
 * enter at the panel and are handed down to each CharaItem. The panels are built in OnCreate,
 * whereas the page position, the affinities and the affinity window come with StartUp, so the
 * accessors for these have nothing useful to give before it has run.
 */
#pragma once

#include "game/data/player/wardrobe/UserFriendlyRate.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/toolkit/scroll/PageScrollRect.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UserCharacterEquipSack;
namespace PrefsData {
// A declaration is enough here, because LoadUserData is only declared with this type. Code that
// calls it needs the full definition.
struct DATA_USER;
}
} // namespace VQX

namespace VQX::Menu {

class KigaeFriendlyRateWindow;
class MenuKigaeTopCtrl;

// The entry of the dress-up viewer: the characters on five fixed pages of a looping view. Those whom the player can
// dress are enabled; the others show question marks. A character opens her dress-up, her heart her affinities.
class MenuKigaeTop : public MenuScene {
public:
    // One panel each for the page before, the current page and the page after. FillPanels
    // addresses them as siblings 0, 1 and 2, so this number cannot change on its own.
    static constexpr int DATA_VIEW_NUM = 3;
    using IdTable = std::vector<std::vector<std::string>>;
    using ButtonCallback = std::function<void(const std::string& text, const std::string& label)>;

    // One character's button and name plate.
    class CharaItem {
    public:
        CharaItem(const Ref<GameObject>& page, const std::string& id);

        void SetEnable(bool flg);
        void SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly);
        Ref<ButtonController> Button() const { return btnCtrl; }
        Ref<ButtonController> BtnFriendly() const { return btnFriendly; }
        const std::string& CharId() const { return charId; }

    private:
        void ShowLocked();

        Ref<GameObject> charGO;
        Ref<Animator> topAnimator;
        Ref<ButtonController> btnCtrl;
        Ref<ButtonController> btnFriendly;
        // All pictures under the heart button, kept so that they can be turned grey and white
        // together.
        std::vector<Ref<Image>> imgFriendly;
        Ref<GameObject> nameGO;
        Ref<TextController> textName;
        Ref<TextController> textRuby;
        // Also the label of both buttons, by which a push names its character.
        std::string charId;
    };

    // One table page inside a panel.
    class PageItem {
    public:
        PageItem(Ref<GameObject> page, const std::vector<std::string>& ids);

        void SetActive(bool flg);
        void SetEnableAll(bool flg);
        void SetCharamasterIdEnable(const std::string& charaMasterId, bool flg);
        void SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly);
        int CharNum() const { return static_cast<int>(charDataList.size()); }

    private:
        Ref<GameObject> topGO;
        std::vector<CharaItem> charDataList;
    };

    // One of the three panels of the looping view; it holds every page that has a showable character.
    class GroupItem {
    public:
        GroupItem(Ref<GameObject> panel, const IdTable& table);

        // Takes an index among the pages held here, not a row of the table.
        void ShowPage(int page);
        void SetEnableAll(bool flg);
        void SetCharamasterIdEnable(const std::string& charaMasterId, bool flg);
        void SetBtnCallBack(const ButtonCallback& callBack, const ButtonCallback& callBackFriendly);
        int GetSiblingIndex() const;
        Ref<GameObject> TopGO() const { return topGO; }
        int PageNum() const { return static_cast<int>(pageData.size()); }

    private:
        Ref<GameObject> topGO;
        std::vector<PageItem> pageData;
    };

    static const IdTable& CharaIDTable();
    // Whether a table page holds a character that the master data shows.
    static bool IsShowablePage(const std::vector<std::string>& ids);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Called by the host once this screen is loaded. Without it OnChara still changes the menu,
    // but stores no argument for "back".
    void KigaeSelCtrl(Ref<MenuKigaeTopCtrl> host) { kigaeSelCtrl = std::move(host); }

    void OnChara(const std::string& text, const std::string& label);
    void OnFriendly(const std::string& text, const std::string& label);
    void OnArrow(bool isLeft);
    void OnPose();

    static std::vector<std::string> GetHasCostumeCharacterMasterIDs(const UserCharacterEquipSack& inSack);
    Task UpdateFriendlyRate(std::function<void()> inCallback = {});
    static std::optional<PrefsData::DATA_USER> LoadUserData(PrefsData::DATA_USER userDataJson);
    void RequestReturnTitle();

    int ShowIndex() const { return showIndex; }
    int GroupNum() const { return groupNum; }
    Ref<KigaeFriendlyRateWindow> FriendlyRateWindow() const { return friendlyRateWindow; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BuildPanels();
    void BindButtons();
    static int FirstPageOf(const SceneArgs& arguments);
    static int CountShowablePages();
    void FillPanels();
    void ShowPageAt(int siblingIndex, int page);
    void OnMovePage(PageScrollRect::EMoveDir direction);
    void EnableDressable(const std::vector<std::string>& ids);
    Task LoadFriendlyRateWindow(std::vector<std::string> dressable);
    void StartTutorialOrVoice();

    Ref<MenuKigaeTopCtrl> kigaeSelCtrl;
    Ref<PageScrollRect> userData_ScrollRect;
    // Stays in the order of creation; the order on screen is given by the sibling index of each
    // panel.
    std::vector<GroupItem> groupList;
    Ref<TextController> textInfo;
    // After FillPanels an index from 0 to groupNum - 1 among the showable pages. Only between
    // FirstPageOf and FillPanels, or when no page can be shown, is it a row of the table.
    int showIndex = 0;
    // Set in StartUp. While it is 0, moves of the view are ignored.
    int groupNum = 0;
    // Empty until its load has succeeded, and OnFriendly then opens nothing.
    Ref<KigaeFriendlyRateWindow> friendlyRateWindow;
    // Affinity records of the character whose heart was pushed last, by the partner's id. As a
    // member it is still there after Open has returned.
    std::map<std::string, std::shared_ptr<UserFriendlyRateData>> tmpDicFriendly;
    UserFriendlyRate friendlyRate;
};

} // namespace VQX::Menu
