/*
 * Fills a confirmation window from a settings struct and reports which button closed it. OnCreate
 * finds the scene's parts and wires three button sets, one for each dialog type. Set then writes
 * the texts, builds one row for each material, picks the button set and opens the window. The rows
 * also remember whether a party or the lent unit holds their sword, and the transition buttons
 * depend on that. A press ends in OnButton, which hands the label to the caller's callback and
 * closes.
 */
#include "game/menus/swords/SysCmnOkatanaCheckWindow.h"

#include "engine/animation/Animator.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/menu/windows/WindowTable.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnOkatanaCheckWindow, "VQX.Menu.SysCmnOkatanaCheckWindow");

namespace {

using SoundDefine::ESECommonUI;
using DialogType = SysCmnOkatanaCheckWindow::DialogType;

constexpr const char* RowOn = "CMN_Okatana_Refine_Recipe_ON";
constexpr const char* RowOff = "CMN_Okatana_Refine_Recipe_OFF";

// The badge of a material sword that a party or the lent unit holds: picture and text.
struct EquipBadge {
    // An index given to the badge's ImageAssetController; it has to match the order of the images
    // set up there.
    int picture;
    const char* text;
};

constexpr EquipBadge PartyAndLent{2, "部隊  救援"};
constexpr EquipBadge PartyOnly{0, "部隊"};
constexpr EquipBadge LentOnly{1, "救援"};

// Decides both the button's sound and the isCancel flag of the result, so the two cannot disagree.
// "no" and "close" cancel; "yes", "formation" and "support" do not.
bool IsCancelLabel(std::string_view label)
{
    return label == SysCmnOkatanaCheckWindow::BtnNo || label == SysCmnOkatanaCheckWindow::BtnClose;
}

// A part that the row lacks is passed over, so a row layout need not have every mark.
void ShowIn(const Ref<GameObject>& row, std::string_view path, bool isShown)
{
    if (const Ref<GameObject> part = row->Find(path))
        part->SetActive(isShown);
}

} // namespace

void SysCmnOkatanaCheckWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    titleText = FindPart<TextController>("Asset_Base/Text_Dialog_Title");
    commentText = FindPart<TextController>("Asset_Base/Text_Dialog_Title (1)");
    listContent = Body()->Find("Dialog_Widget/Dialog_Present_Bulk/Scroll View/Viewport/Content");
    rowTemplate = listContent->Find("Prefab_PresentList_S");
    // The template stays in the list as a hidden sibling of its clones, which is why _CreateList
    // switches each clone on.
    rowTemplate->SetActive(false);
    costText = FindPart<TextController>("Asset_Full/Text_Num00");
    moneyText = FindPart<TextController>("Asset_Full/Text_Num01");

    BindButtonSet(DialogType::Select, "ButtonView", {{"Button_No", BtnNo}, {"Button_Yes", BtnYes}});
    BindButtonSet(DialogType::Close, "Button_Close", {{"", BtnClose}});
    BindButtonSet(DialogType::Transition, "ButtonView_2",
                  {{"Button_Close", BtnClose}, {"Button_Fomation", BtnFormation}, {"Button_Support", BtnSupport}});
    formationButton = Body()->Find("ButtonView_2/Button_Fomation");
    supportButton = Body()->Find("ButtonView_2/Button_Support");
}

// An empty path is the set's own object, which is its one button.
void SysCmnOkatanaCheckWindow::BindButtonSet(DialogType type, std::string_view path,
                                             std::vector<std::pair<std::string_view, const char*>> buttons)
{
    const Ref<GameObject> set = Body()->Find(path);
    // The set is stored under its dialog type, the same index that Set uses to show one and hide
    // the others.
    buttonSets[static_cast<int>(type)] = set;
    for (const auto& [button, label] : buttons) {
        const Ref<ButtonController> control =
            button.empty() ? set->GetComponent<ButtonController>() : set->Find<ButtonController>(button);
        control->SetPushCmnSEType(IsCancelLabel(label) ? ESECommonUI::Cancel : ESECommonUI::TapButton);
        // The callback keeps only the label's pointer. That holds because the labels are string
        // literals, which live as long as the program; a temporary string would not do here.
        control->SetPushCallback(
            Bind(this, [label](SysCmnOkatanaCheckWindow& window, auto&&...) { window.OnButton(label); }));
    }
}

// The order matters: the type and base sword are stored before the comment's colour is chosen, and
// the rows are built before the transition buttons read them. The window opens last, when
// everything is filled in.
void SysCmnOkatanaCheckWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCalback);
    dialogType = settings.dialogType;
    refineBaseWeaponData = std::move(settings.refineBaseWeaponData);
    if (!settings.strTitle.empty())
        titleText->SetText(settings.strTitle);
    commentText->SetText(settings.strComment);
    // Forging that cannot be done says why in red; refining keeps the comment's own colour.
    if (dialogType == DialogType::Close && !refineBaseWeaponData)
        commentText->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);

    // With no recipe the rows are left as they are.
    if (settings.recipeData)
        _CreateList(*settings.recipeData);

    costText->SetText(std::to_string(settings.costMoney));
    moneyText->SetText(std::to_string(settings.hasMoney));
    // Equal is enough: a price of 500 with 500 held keeps the normal colour, with 499 held the
    // figure turns red.
    if (settings.hasMoney < settings.costMoney)
        moneyText->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);

    // Each button appears only if at least one material needs it. With one sword in a party and
    // none lent, the formation button shows and the support button is hidden.
    if (dialogType == DialogType::Transition) {
        formationButton->SetActive(std::ranges::any_of(materialList, &MaterialItem::isEquip));
        supportButton->SetActive(std::ranges::any_of(materialList, &MaterialItem::isEquipSupport));
    }
    for (int kind = 0; kind < static_cast<int>(DialogType::Num); ++kind)
        buttonSets[kind]->SetActive(kind == static_cast<int>(dialogType));
    Open();
}

void SysCmnOkatanaCheckWindow::_CreateList(UserWeaponRecipeData& recipe)
{
    // The row objects belong to the scene, so clearing the list alone would leave the old rows on
    // show.
    for (const MaterialItem& item : materialList)
        item.root->Destroy();
    materialList.clear();
    // Sorting comes before the loop because rows are made by index and so take the recipe's order.
    recipe.MaterialSort();
    for (int i = 0; i < recipe.MaterialNum(); ++i) {
        const Ref<GameObject> row = rowTemplate->Clone(listContent);
        row->SetActive(true);
        materialList.push_back(FillRow(row, *recipe.GetMaterial_ByIndex(i)));
    }
}

// Fills one cloned row and returns it with its two holding flags, which Set needs later. A sword
// is looked up twice, by master id for its name and icon and by user id for its lock and holders;
// an item has master data only.
SysCmnOkatanaCheckWindow::MaterialItem SysCmnOkatanaCheckWindow::FillRow(Ref<GameObject> row,
                                                                         UserWeaponRecipeMaterialData& material) const
{
    MaterialItem item{.root = row, .animator = row->GetComponent<Animator>()};
    bool isLocked = false;
    ShowIn(row, "ItemIcon_Item2", false);
    const Ref<UIIconLoader> loader = row->Find<UIIconLoader>("UI_Icon_Loader");
    loader->GetGameObject()->SetActive(true);
    std::string name;
    if (material.IsWeapon()) {
        loader->CreateIcon_Weapon(material.ItemMasterID());
        const auto master = GameManager::GetMasterData_Weapon(material.ItemMasterID());
        name = master ? master->WeaponName() : "-";
        // If the player has no sword with this id, the flags stay false and the row shows neither
        // lock nor badge.
        if (const auto sword = GameManager::GetUserData().GetUserData_Weapon_ByID(material.ItemUserId())) {
            isLocked = sword->IsLock();
            item.isEquip = sword->IsEquip();
            item.isEquipSupport = sword->IsReliefEquip();
        }
    } else {
        // The item's master data is kept on the material, so a row built again from the same
        // recipe skips the lookup. If none is found, the row has an empty name and no new icon.
        if (!material.readItemMasterData)
            material.readItemMasterData = GameManager::GetMasterData_Item(material.ItemMasterID());
        if (material.readItemMasterData) {
            loader->CreateIcon_Item(material.readItemMasterData);
            name = material.readItemMasterData->ItemName();
        }
    }
    row->Find<TextController>("Text_ItemName")->SetText(name);

    // Needed stands on the left and held on the right. Needing 3 and holding 2 is short, which
    // reddens the 2 and shows the lack mark; holding 3 is not.
    const bool isShort = material.ItemHaveNum() < material.ItemNeedNum();
    const Ref<RectTransformGroup> counts = row->Find<RectTransformGroup>("Image_Possession/ValueObj");
    counts->SetText("leftValue", std::to_string(material.ItemNeedNum()));
    counts->SetText("rightValue", std::to_string(material.ItemHaveNum()));
    if (isShort)
        counts->SetTextColor("rightValue", UIDefine::SHORTAGE_FONT_COLOR);

    ShowIn(row, "Image_Lack", isShort);
    ShowIn(row, "Icon_Lock", isLocked);
    const bool isHeld = item.isEquip || item.isEquipSupport;
    ShowIn(row, "Image_Equip", isHeld);
    if (isHeld) {
        // Both flags are tested first, since either single test would also match a sword held in
        // both ways. Inside isHeld, a sword that is not in a party must be the lent one.
        const EquipBadge& badge = item.isEquip && item.isEquipSupport ? PartyAndLent
                                  : item.isEquip                      ? PartyOnly
                                                                      : LentOnly;
        row->Find<ImageAssetController>("Image_Equip/Image_TextBase")->SetImage(badge.picture);
        row->Find<TextController>("Image_Equip/Image_TextBase/Text_label")->SetText(badge.text);
    }
    // Any one reason dims the row: a material held in full number still plays RowOff if its sword
    // is locked or in use.
    if (item.animator)
        item.animator->Play(isHeld || isShort || isLocked ? RowOff : RowOn, 0, 0);
    return item;
}

void SysCmnOkatanaCheckWindow::OnButton(const std::string& label)
{
    Result result;
    result.label = label;
    result.isCancel = IsCancelLabel(label);
    // The callback is taken out of the member before it runs, so a second press while the window
    // closes reports nothing more. It runs before Close, and a window set without a callback
    // simply closes.
    if (const EndCallback report = std::exchange(endCallback, nullptr))
        report(result);
    Close();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnOkatanaCheckWindow(Menu::SysCmnOkatanaCheckWindow::Settings settings)
{
    // The answer comes through the settings' endCalback; the handle returned here stands for the
    // window's run.
    return RunWindow<Menu::SysCmnOkatanaCheckWindow>(Menu::ESysWindowType::CmnOkatanaCheck, std::move(settings));
}

} // namespace VQX::GameManager
