#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/menus/swords/SwordScreens.h"

#include <memory>
#include <string>
#include <string_view>

namespace VQX {
class TextController;
}

namespace VQX::Menu {

// What forging and refining share: one list of recipes under the header, fetched after the player's swords at start-up
// (a failed fetch leads to the title), the call's effect and its result window, and input kept off on the screen and
// the menu root while one of its detail windows is open.
template <class Record, class Row>
class MenuOkatanaRecipeList : public MenuListAll2 {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    void PlaySe(const std::string& cueName) const;
    void RequestReturnTitle();

protected:
    using Page = RecycledPage<Record, Row>;
    // What follows once a detail window has closed.
    enum class AfterWindow { Refresh, AdoptOwnedSwords, CloseResult };

    void OnCreate() override;

    // The screen's own sound bank.
    virtual const char* SeBank() const = 0;
    // Binds `effect` and its icons; called once, from OnCreate.
    virtual void BindEffect() = 0;
    // What the screen writes into its scene before the list starts up.
    virtual void SetUpTexts() {}
    // Fetches the screen's recipes; `isDone` tells whether that worked.
    virtual Task FetchRecipes(bool* isDone) = 0;
    // Fetches what a result changed, in the screen's own order.
    virtual Task RefetchAfterResult(bool* isDone) = 0;
    virtual void BuildRows() = 0;
    virtual void AfterOpening() {}
    virtual void OpenResult() = 0;
    // Once a refresh after the result has worked, before the list is sorted again.
    virtual void AfterResultFetched() {}
    // Once a window other than the result's has closed.
    virtual void AfterWindowClosed(AfterWindow followUp);

    Task _UpdateUserData(bool* isDone);
    // Shows the records with their count and the header; the empty object stands only for a list that is empty
    // without a refinement, and a refinement that leaves nothing shows that text.
    void ShowRecords(typename Page::Records shown, int displayNum, const ListRules& rules,
                     std::string_view narrowedTextId);
    // Shows the records of a sort's shown ids, in its order; an id whose record is gone is passed over.
    template <class Sorted, class RecordOf>
    void ShowSorted(const Sorted& sorted, RecordOf recordOf, const ListRules& rules, std::string_view narrowedTextId)
    {
        typename Page::Records shown;
        for (const auto& id : sorted.DisplayIds()) {
            if (auto record = recordOf(id))
                shown.push_back(std::move(record));
        }
        ShowRecords(std::move(shown), sorted.DisplayNum(), rules, narrowedTextId);
    }
    void EndEffect();
    Task WaitLocked(TaskHandle window, AfterWindow followUp);
    // Takes the sword that the forge or refine call made into `itemDataCreate`; a failed call sends the player to the
    // title instead. Says whether the sword came.
    bool TakeCreatedSword(const Outcome<ContactResult>& result);
    // The new sword joins the player's and is shown; the list is fetched again once its window has closed.
    void ShowCreatedSword(std::string windowTitle, SysDetailsWeaponWindow2::WeaponDetailType detailType);
    // The sword that a recipe makes, as nobody owns it yet.
    void OpenRecipeResultSword(std::string masterWeaponId);
    // The refresh once the result window has closed.
    Task _CloseDetailsWindow();
    Ref<GameObject> EmptyObject() const { return emptyObject; }

    Page page;
    SwordScreens::ResultEffect effect;
    std::shared_ptr<UserWeaponData> itemDataCreate;

private:
    Ref<GameObject> emptyObject;
    Ref<TextController> textValueNum;
};

} // namespace VQX::Menu
