/*
 * Offers the release of several grids as one purchase and reports how the player pays or that they
 * cancelled. The caller sums the release up in Settings, where AddLevel and AddItem merge entries
 * by parameter and by item category. Open then draws those sums and decides which buttons can be
 * pressed. A tap goes through Choose, which stores the answer in `result` and starts the closing;
 * NotifyEnd hands that answer to the callback taken in Open. The widgets are looked up once, and
 * the rows are cloned from two hidden templates.
 */
#include "game/menus/growth/MenuReinforceUnitGridCollectReleaseWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Limits.h"
#include "game/data/master/tables/Item.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitGridCollectReleaseWindow, "VQX.Menu.MenuReinforceUnitGridCollectReleaseWindow");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;
using Window = MenuReinforceUnitGridCollectReleaseWindow;

} // namespace

bool Window::Settings::ItemGroup::IsItemCondition() const
{
    // Holding everything is not enough: a list without entries, or with needs of 0 only, has
    // nothing to pay with, and the second test turns it down.
    if (!IsEveryItemHeld(itemList))
        return false;
    return std::ranges::any_of(itemList, [](const ItemInfo& item) { return item.needNum != 0; });
}

void Window::Settings::AddLevel(GameDefine::EUnitParameterType type, int value)
{
    // Entries of one parameter share a group. HP +100, HP +50 and OFF +20 leave HP with value 150
    // and count 2, and OFF with value 20 and count 1.
    const auto group = std::ranges::find(levelGroupList, type, &LevelGroup::upParamType);
    if (group != levelGroupList.end()) {
        group->upParamValue += value;
        ++group->levelCount;
    } else {
        levelGroupList.push_back({type, value, 1});
    }
}

void Window::Settings::AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
{
    // Dropped before the group lookup, so an item that costs nothing cannot leave an empty
    // category behind.
    if (!item || need == 0)
        return;
    // Kept as a separate string because `item` is moved away below, while a new group still needs
    // its category.
    const std::string category = item->ItemCategoryMasterID();
    const auto group = std::ranges::find(itemGroupList, category, &ItemGroup::categoryMasterID);
    if (group != itemGroupList.end()) {
        group->AddItem(std::move(item), need, have);
        return;
    }
    ItemGroup added;
    added.categoryMasterID = category;
    added.AddItem(std::move(item), need, have);
    itemGroupList.push_back(std::move(added));
}

bool Window::Settings::IsGameMoneyCondition() const
{
    // The empty list needs its own test, since all_of is true for no groups. With 500 held, 300
    // needed and no materials the answer is still false.
    if (haveGameMoney < needGameMoney || itemGroupList.empty())
        return false;
    return std::ranges::all_of(itemGroupList, [](const ItemGroup& group) { return group.IsItemCondition(); });
}

int Window::Settings::GetLevelUpCount() const
{
    // Counts levels, not the amount they add: groups with counts 2 and 1 give 3, whatever their
    // values.
    int count = 0;
    for (const LevelGroup& group : levelGroupList)
        count += group.levelCount;
    return count;
}

void Window::SetUp()
{
    SetUpWindow("anchor_window_learning_max/anim_windows");
    GameObject& learning = *Find("anchor_window_learning_max/anim_windows/Asset_learning");
    levelUp_Text = learning.Find<TextController>("Image_base/Text_labelTitle");
    needZelvoMoney_Text =
        learning.Find<TextController>("ButtonView/Button_levelup_sp/gfx/Image_Dialog_Button/Text_money");
    zelvoMoneySelect_Button = FindButton(learning, "ButtonView/Button_levelup_sp", ESECommonUI::TapButton,
                                         Bind(this, &Window::Choose, ESelectPayType::ZelvoMonay, false));
    gameMoneySelect_Button = FindButton(learning, "ButtonView/Button_levelup", ESECommonUI::TapButton,
                                        Bind(this, &Window::Choose, ESelectPayType::GameMoney, false));
    // Close and back give the same answer. Its pay type is only a filler, so a receiver must look
    // at isCancel before payType.
    close_Button = FindButton(learning, "ButtonView/Button_close", ESECommonUI::CloseWindow,
                              Bind(this, &Window::Choose, ESelectPayType::GameMoney, true));
    back_Button = FindButton(learning, "back_Button", ESECommonUI::CloseWindow,
                             Bind(this, &Window::Choose, ESelectPayType::GameMoney, true));
    needGameMoney_Text = learning.Find<TextController>("Base_Money/Asset_necessaryMoney/Text_necessary");
    haveGameMoney_Text = learning.Find<TextController>("Base_Money/Asset_possessionMoney/Text_possession");
    levelContent_GO = learning.Find("Asset_learningData/Contents");
    levelBase_GO = levelContent_GO->Find("Asset_PARAM");
    // Stays hidden as the template of the parameter rows; ShowLevels clones it and activates the
    // clones. The material template below works the same way.
    levelBase_GO->SetActive(false);
    itemList_ScrollRect = learning.Find<ScrollRect>("Base_Item/Scroll View");
    itemBase_GO = itemList_ScrollRect->Content()->Find("Asset_material");
    itemBase_GO->SetActive(false);
    result.Clear();
}

void Window::Open(Settings settings)
{
    // The lookups run on the first opening only. Everything that depends on the settings therefore
    // belongs below, where it is set anew each time.
    if (!isAwake)
        SetUp();
    BeginOpen();
    endCallback = settings.endCallback;

    needGameMoney_Text->SetText(std::to_string(settings.needGameMoney));
    // Only the drawn number is capped. The shortage mark and the button's condition use the full
    // amount, so the cap cannot make the player look short of money.
    haveGameMoney_Text->SetText(std::to_string(std::min(settings.haveGameMoney, GameDefine::GAME_MONEY_DRAW_LIMIT)));
    // Here the premium choice goes altogether, where the single window only makes it invisible.
    zelvoMoneySelect_Button->GetGameObject()->SetActive(!settings.isNotUseZelvoMoney);
    needZelvoMoney_Text->SetText(std::to_string(settings.needZelvoMoney));
    ShowShortage(*haveGameMoney_Text, settings.haveGameMoney, settings.needGameMoney);
    ShowShortage(*needZelvoMoney_Text, settings.haveZelvoMoney, settings.needZelvoMoney);
    gameMoneySelect_Button->SetEnable(settings.IsGameMoneyCondition());
    // Stays pressable even when too little is held; the text alone shows the shortage. An answer
    // of ZelvoMonay is thus no proof that the price can be paid.
    zelvoMoneySelect_Button->SetEnable(true);
    close_Button->SetEnable(true);

    ShowLevels(settings);
    ShowMaterials(settings);
    // Drops the answer of the previous opening, which GetResult would otherwise still return while
    // this one is undecided.
    result.Clear();
}

void Window::ShowLevels(const Settings& settings)
{
    // The rows are built anew on every opening, so the old objects must be destroyed before the
    // list lets go of them; otherwise they would stay in the content beside the new ones.
    for (const Ref<UIReinforceUnitParamValueItem>& row : paramUI_List)
        row->GetGameObject()->Destroy();
    paramUI_List.clear();
    // The pattern comes from the text table at run time, so fmt cannot check it at compile time.
    // Its placeholder has to suit an int, or fmt throws here.
    levelUp_Text->SetText(
        fmt::format(fmt::runtime(MenuText("REINFORCE_UNIT_LEVEL_UP_MAX_NUM_LABEL")), settings.GetLevelUpCount()));
    // Walking PARAM_LIST instead of the groups fixes the order of the rows; a parameter without a
    // group gets no row.
    for (const GameDefine::EUnitParameterType type : PARAM_LIST) {
        const auto group = std::ranges::find(settings.levelGroupList, type, &Settings::LevelGroup::upParamType);
        if (group == settings.levelGroupList.end())
            continue;
        const Ref<GameObject> row = levelBase_GO->Clone(levelContent_GO);
        row->SetActive(true);
        const Ref<UIReinforceUnitParamValueItem> shown = row->GetOrAddComponent<UIReinforceUnitParamValueItem>();
        shown->SetData_AddValueMode(type, group->upParamValue);
        paramUI_List.push_back(shown);
    }
}

// The groups' widgets are kept and reused; a later opening with fewer groups hides the rest.
void Window::ShowMaterials(const Settings& settings)
{
    // Everything is emptied and hidden first, so only groups filled below reappear. After an
    // opening with three groups, one with a single group leaves the second and third widgets
    // hidden.
    for (const Ref<UIReinforceUnitMaterialItemGroup>& group : itemGroupUI_List) {
        group->ClearItems();
        group->GetGameObject()->SetActive(false);
    }
    for (size_t index = 0; index < settings.itemGroupList.size(); ++index) {
        // The index grows by one at a time, so one new clone is enough to make
        // itemGroupUI_List[index] valid. With three widgets kept and four groups to show, only the
        // last pass clones.
        if (index >= itemGroupUI_List.size()) {
            const Ref<GameObject> clone = itemBase_GO->Clone(itemList_ScrollRect->Content()->GetGameObject());
            itemGroupUI_List.push_back(clone->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>());
        }
        const Settings::ItemGroup& group = settings.itemGroupList[index];
        const Ref<UIReinforceUnitMaterialItemGroup> shown = itemGroupUI_List[index];
        // An empty group still uses up its index, which keeps widgets and groups paired, but its
        // widget stays hidden.
        if (group.itemList.empty())
            continue;
        shown->GetGameObject()->SetActive(true);
        for (const ReinforceItemInfo& item : group.itemList)
            shown->AddItem(item.itemMaster, item.needNum, item.haveNum);
    }
}

void Window::Choose(ESelectPayType payType, bool isCancel)
{
    // Taps count only while the window is open and not yet closing, so a second tap during the
    // closing animation cannot replace the first answer. The comparison relies on the closing
    // steps coming last in EStep.
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    // Stored before the closing starts, because NotifyEnd passes on whatever `result` holds by
    // then.
    result = {payType, isCancel};
    EndWindow();
}

void Window::NotifyEnd()
{
    if (endCallback)
        endCallback(result);
}

} // namespace VQX::Menu
