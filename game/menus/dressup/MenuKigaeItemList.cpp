/*
 * Fills the dress-up screen's costume and accessory pages with cloned items and keeps their marks
 * and enabled state in line with what is worn. The owner sets the lists, the worn costume and the
 * worn accessories; the worn ones are kept in selShowCostume and accessorySet, and the refresh
 * methods work from them. A press changes only the tab, the selected slot or the keep switch here;
 * a chosen item goes out through a callback, and the worn state changes when the owner sets it
 * again. Awake finds the parts once, from OnCreate or from an earlier operation.
 */
#include "game/menus/dressup/MenuKigaeItemList.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/wardrobe/UserCostumeData.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/TimeOfDay.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeItemList, "VQX.Menu.MenuKigaeItemList");

namespace {

constexpr const char* PanelPath = "TabScrollView/PanelBG";
constexpr const char* CostumePagePath = "Contents/Costume";
constexpr const char* AccessoryPagePath = "Contents/Accessory";
constexpr const char* SlotPrefix = "Asset_WearingAccessorySet";
constexpr const char* GuidePath = "Text_TitleLabel";
constexpr const char* ScrollPath = "Scroll View";
constexpr const char* ContentPath = "Scroll View/Viewport/Content";
constexpr const char* CostumeTabPath = "Tag/Costume";
constexpr const char* AccessoryTabPath = "Tag/Accessory";
constexpr const char* KeepAccessoryPath = "TabScrollView/BtnKeepAccessory";
constexpr const char* CheckMarkPath = "gfx/image_Check";
constexpr const char* GuideCostume = "KIGAE_GUIDE_COSTUME";
constexpr const char* GuideEmptySlot = "KIGAE_GUIDE_ACCESSORY_01";
constexpr const char* GuideFilledSlot = "KIGAE_GUIDE_ACCESSORY_02";
// The info icon's pictures: worn and new.
constexpr int WornPicture = 0;
constexpr int NewPicture = 1;

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetLabelText(const Ref<TextController>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void ReleaseIcon(const Ref<ImageAssetController>& icon)
{
    if (icon)
        icon->UnLoadImage();
}

void LoadCostumeIcon(const Ref<ImageAssetController>& icon, const MASTER_DATA_COSTUME& row)
{
    if (icon)
        icon->LoadImage(UIDefine::CMN_ICON_BUNDLE_NAME, row.IconClothesID());
}

// The bundle name is made from the icon id, while the costume icons come from one common bundle.
void LoadAccessoryIcon(const Ref<ImageAssetController>& icon, const MASTER_DATA_ACCESSORY& row)
{
    if (icon)
        icon->LoadImage(UIDefine::CreateAccessoryIconBundleName(row.IconAccessoryID()), row.IconAccessoryID());
}

std::shared_ptr<MASTER_DATA_COSTUME> CostumeMaster(const std::shared_ptr<UserCostumeData>& costume)
{
    return costume ? GameManager::GetMasterSack().GetCostume(costume->CostumeMasterID()) : nullptr;
}

// Prefers the row the record already carries and asks the master data only when there is none.
std::shared_ptr<MASTER_DATA_ACCESSORY> AccessoryMaster(const std::shared_ptr<UserAccessoryData>& accessory)
{
    if (!accessory)
        return nullptr;
    return accessory->readAccessoryMaster ? accessory->readAccessoryMaster
                                          : GameManager::GetMasterSack().GetAccessory(accessory->AccessoryMasterID());
}

// Hidden without marks; otherwise the picture of the first mark present. The two marks take turns each second.
// A worn item that is also new shows both marks in turn, in step with the other alternating pictures, so that the
// new mark is not hidden until the item is taken off.
int MarkPicture(int marks)
{
    const bool worn = (marks & MenuKigaeItemList::Equip) != 0;
    const bool isNew = (marks & MenuKigaeItemList::New) != 0;
    // The clock divided by the period gives a count; an even count shows the worn picture, an odd
    // one the new picture. Counts 6, 7 and 8 give worn, new, worn. As the time alone decides, the
    // items with both marks turn together.
    if (worn && isNew)
        return TimeOfDayMsec() / UIDefine::TOGGLE_CHANGE_SPEED_MSEC % 2 == 0 ? WornPicture : NewPicture;
    return worn ? WornPicture : NewPicture;
}

// The marks are kept in the row, masked to IconFlg, because TurnMarks reads them later. Without a
// mark the icon is hidden and its picture left as it is.
void ShowMarks(MenuKigaeItemList::ItemRow& row, int marks)
{
    row.marks = marks & MenuKigaeItemList::IconFlg;
    if (!row.imgIconInfo)
        return;
    row.imgIconInfo->GetGameObject()->SetActive(row.marks != MenuKigaeItemList::None);
    if (row.marks != MenuKigaeItemList::None)
        row.imgIconInfo->SetImage(MarkPicture(row.marks));
}

// Runs for each item on every update, so it touches only those that carry both marks; with a
// single mark the picture set by ShowMarks stays right.
void TurnMarks(MenuKigaeItemList::ItemRow& row)
{
    if (row.marks == MenuKigaeItemList::IconFlg && row.imgIconInfo)
        row.imgIconInfo->SetImage(MarkPicture(row.marks));
}

void ResetScale(const Ref<GameObject>& item)
{
    if (item)
        item->GetTransform()->SetLocalScale(Vector3{1});
}

} // namespace

// Parts

MenuKigaeItemList::SelectShowCostume::SelectShowCostume(const Ref<GameObject>& root)
    : topGO(root), textName(root ? root->Find<TextController>("Image_Window/Text_CostumeName") : Ref<TextController>{}),
      imgIcon(root ? root->Find<ImageAssetController>("Image_Window/Image_Icon") : Ref<ImageAssetController>{})
{}

void MenuKigaeItemList::SelectShowCostume::Dispose()
{
    ReleaseIcon(imgIcon);
}

// The root must exist, unlike in SelectShowCostume, which accepts an empty one; AddCostumeItem and
// AddAccessoryItem check their clone before building a row.
MenuKigaeItemList::ItemRow::ItemRow(const Ref<GameObject>& root)
    : topGO(root), btnCtrl(root->GetComponent<ButtonController>()),
      textName(root->Find<TextController>("gfx/Text_Name")),
      imgIcon(root->Find<ImageAssetController>("gfx/Image_Icon")),
      imgIconInfo(root->Find<ImageAssetController>("gfx/Anim_Icon/Image_Base"))
{}

void MenuKigaeItemList::ItemRow::Dispose()
{
    ReleaseIcon(imgIcon);
}

MenuKigaeItemList::AccessoryItemSet::AccessoryItemSet(const Ref<GameObject>& root)
    : topGO(root), textName(root->Find<TextController>("Text_Name_Wearing")),
      imgIcon(root->Find<ImageAssetController>("Image_Icon")), bgSlotGO(root->Find("Image_Base/Slot")),
      bgWearingGO(root->Find("Image_Base/Wearing")), selectInfoGO(root->Find("Anim_Selected_Frame")),
      btnCtrl(root->GetComponent<ButtonController>())
{
    SetShown(selectInfoGO, false);
}

void MenuKigaeItemList::AccessoryItemSet::Dispose()
{
    ReleaseIcon(imgIcon);
}

// Filled and empty slots show opposite parts. The record decides this, not its master row: a
// record without a row still counts as filled, but no name or icon is loaded for it.
void MenuKigaeItemList::AccessoryItemSet::Show(const std::shared_ptr<UserAccessoryData>& accessory)
{
    accessoryData = accessory;
    const std::shared_ptr<MASTER_DATA_ACCESSORY> row = AccessoryMaster(accessory);
    SetShown(bgWearingGO, accessory != nullptr);
    SetShown(bgSlotGO, accessory == nullptr);
    SetShown(textName ? textName->GetGameObject() : Ref<GameObject>{}, accessory != nullptr);
    SetShown(imgIcon ? imgIcon->GetGameObject() : Ref<GameObject>{}, accessory != nullptr);
    if (!row)
        return;
    SetLabelText(textName, row->AccessoryName());
    LoadAccessoryIcon(imgIcon, *row);
}

MenuKigaeItemList::AccessoryItem::AccessoryItem(const Ref<GameObject>& root)
    : ItemRow(root), objNoEquip(root->Find("gfx/Image_NoEquip"))
{
    SetShown(objNoEquip, false);
}

// Wake

void MenuKigaeItemList::OnCreate()
{
    Awake();
}

void MenuKigaeItemList::Awake()
{
    // The flag is set before the work, so the set-up is tried once: a second call returns here,
    // even after a missing panel. Other operations call Awake because they may come before
    // OnCreate.
    if (std::exchange(isAwake, true))
        return;
    topGO = GetGameObject();
    const Ref<GameObject> panel = topGO->Find(PanelPath);
    if (!panel) {
        Log::Error("MenuKigaeItemList: no {}", PanelPath);
        return;
    }
    FindPages(panel);
    MakeTabs(panel);
    btnKeepAccessory = topGO->Find<ButtonController>(KeepAccessoryPath);
    if (btnKeepAccessory) {
        imgBtnKeepAccessory = btnKeepAccessory->GetGameObject()->Find(CheckMarkPath);
        btnKeepAccessory->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        btnKeepAccessory->SetPushCallback(
            [self = Bind(this, &MenuKigaeItemList::OnKeepAccessory)](auto&&...) { self(); });
    }
    SetShown(imgBtnKeepAccessory, isAllChange);
    ChangeTab(Tab::Costume);
}

void MenuKigaeItemList::FindPages(const Ref<GameObject>& panel)
{
    const Ref<GameObject> costumePage = panel->Find(CostumePagePath);
    const Ref<GameObject> accessoryPage = panel->Find(AccessoryPagePath);
    // With a page missing the parts of both stay empty; the methods that use them test for that.
    if (!costumePage || !accessoryPage) {
        Log::Error("MenuKigaeItemList: a page is missing");
        return;
    }
    cosGuideText = costumePage->Find<TextController>(GuidePath);
    cosScrollRect = costumePage->Find<ScrollRect>(ScrollPath);
    cosRootGO = costumePage->Find(ContentPath);
    // The first child of the content serves as the pattern: it is hidden here, and each item of
    // the list is a clone of it that is switched on again.
    cosItemGO = cosRootGO && cosRootGO->ChildCount() > 0 ? cosRootGO->Child(0) : Ref<GameObject>{};
    SetShown(cosItemGO, false);
    accGuideText = accessoryPage->Find<TextController>(GuidePath);
    accScrollRect = accessoryPage->Find<ScrollRect>(ScrollPath);
    accRootGO = accessoryPage->Find(ContentPath);
    accItemGO = accRootGO && accRootGO->ChildCount() > 0 ? accRootGO->Child(0) : Ref<GameObject>{};
    SetShown(accItemGO, false);
    selShowCostume = std::make_unique<SelectShowCostume>(costumePage->Find("Group_Wearing"));
    MakeSlots(accessoryPage);
}

void MenuKigaeItemList::MakeSlots(const Ref<GameObject>& accessoryPage)
{
    for (int slot = 0; slot < SlotNum; ++slot) {
        // Slot objects are numbered from 1, slots in the code from 0: slot 0 is
        // "Asset_WearingAccessorySet1". A missing object leaves its set empty, and the others keep
        // their numbers.
        const Ref<GameObject> root = accessoryPage->Find(fmt::format("{}{}", SlotPrefix, slot + 1));
        if (!root) {
            Log::Error("MenuKigaeItemList: no wearing slot {}", slot + 1);
            continue;
        }
        auto& set = accessorySet[static_cast<std::size_t>(slot)] = std::make_unique<AccessoryItemSet>(root);
        if (set->btnCtrl) {
            // The label carries the slot index as text, which OnSlot parses back.
            set->btnCtrl->SetLabel(std::to_string(slot));
            set->btnCtrl->SetPushCallback([self = Bind(this, &MenuKigaeItemList::OnSlot)](
                                              const std::string&, const std::string& label) { self(label); });
        }
    }
}

void MenuKigaeItemList::MakeTabs(const Ref<GameObject>& panel)
{
    // The order of both tables must match the Tab values: the index becomes the button's label,
    // and OnTab casts that label back to a Tab.
    constexpr std::array<const char*, 2> TabPaths = {CostumeTabPath, AccessoryTabPath};
    constexpr std::array<const char*, 2> PagePaths = {CostumePagePath, AccessoryPagePath};
    for (std::size_t page = 0; page < TabPaths.size(); ++page) {
        contentsGOList[page] = panel->Find(PagePaths[page]);
        const Ref<ButtonController> tab = panel->Find<ButtonController>(TabPaths[page]);
        tabList[page] = tab;
        if (!tab)
            continue;
        tab->SetLabel(std::to_string(page));
        tab->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        tab->SetPushCallback([self = Bind(this, &MenuKigaeItemList::OnTab)](const std::string&,
                                                                            const std::string& label) { self(label); });
    }
}

// Operations of the screen

void MenuKigaeItemList::SetActive(bool isActive)
{
    Awake();
    GetGameObject()->SetActive(isActive);
}

Ref<ButtonController> MenuKigaeItemList::BtnKeepAccessory()
{
    Awake();
    return btnKeepAccessory;
}

// Sets the switch and its check mark without calling callBackAllChange, so the owner can set it
// without being called back; OnKeepAccessory makes that call for a press.
void MenuKigaeItemList::IsAllChange(bool flag)
{
    Awake();
    isAllChange = flag;
    SetShown(imgBtnKeepAccessory, isAllChange);
}

void MenuKigaeItemList::SetData(const RecordList<UserCostumeData>* costumes,
                                const RecordList<UserAccessoryData>* accessories)
{
    Awake();
    SetLabelText(cosGuideText, MenuText(GuideCostume));
    Log::Info("SetData:{} CostumeNum:{} AccessoryNum:{}", static_cast<const void*>(costumes),
              costumes ? static_cast<int>(costumes->size()) : -1, accessories ? accessories->size() : 0);
    // A null list is not the same as an empty one: null adds a single placeholder and skips the
    // accessories, while an empty list adds no costume item and goes on.
    if (!costumes) {
        // One placeholder that stands for no costume.
        AddCostumeItem(nullptr, "0");
        RefreshCostumePage();
        return;
    }
    for (const std::shared_ptr<UserCostumeData>& costume : *costumes)
        AddCostumeItem(costume, std::to_string(costume->UserCostumeID()));
    Log::Info("costumeItemList:{}", costumeItemList.size());
    if (accessories) {
        for (const std::shared_ptr<UserAccessoryData>& accessory : *accessories)
            AddAccessoryItem(accessory);
    }
    // Selecting the first slot also refreshes the accessory page, which gives the items just added
    // their marks and enabled state.
    SetSelectAccessoryFrame(0);
}

void MenuKigaeItemList::AddCostumeItem(std::shared_ptr<UserCostumeData> costume, const std::string& label)
{
    const Ref<GameObject> clone =
        cosScrollRect && cosItemGO ? ExtScrollRect::VQX_AddCloneContent(cosScrollRect, cosItemGO) : Ref<GameObject>{};
    if (!clone)
        return;
    // Named by its label, so that each item can be told apart.
    clone->SetName(fmt::format("{}_{}", cosItemGO->Name(), label));
    clone->SetActive(true);
    CostumeItem& item = costumeItemList.emplace_back(clone);
    item.costumeData = std::move(costume);
    if (const auto row = CostumeMaster(item.costumeData)) {
        SetLabelText(item.textName, row->CostumeName());
        LoadCostumeIcon(item.imgIcon, *row);
    }
    if (!item.btnCtrl)
        return;
    item.btnCtrl->SetLabel(label);
    // callBackCostumeItem is looked up at the press, not here, so it may be set after the items
    // are made.
    item.btnCtrl->SetPushCallback([self = Bind(this, [](MenuKigaeItemList& list, const std::string& pressed) {
                                       if (list.callBackCostumeItem)
                                           list.callBackCostumeItem(pressed);
                                   })](const std::string&, const std::string& pressed) { self(pressed); });
}

// The accessory must not be null, since its id names the clone. RefreshAccessoryPage relies on
// this and reads each item's record without a test; a costume item may lack its record and is
// tested.
void MenuKigaeItemList::AddAccessoryItem(std::shared_ptr<UserAccessoryData> accessory)
{
    const Ref<GameObject> clone =
        accScrollRect && accItemGO ? ExtScrollRect::VQX_AddCloneContent(accScrollRect, accItemGO) : Ref<GameObject>{};
    if (!clone)
        return;
    clone->SetName(fmt::format("{}_{}", accItemGO->Name(), accessory->UserAccessoryID()));
    clone->SetActive(true);
    AccessoryItem& item = accessoryItemList.emplace_back(clone);
    item.accessoryData = std::move(accessory);
    if (const auto row = AccessoryMaster(item.accessoryData)) {
        SetLabelText(item.textName, row->AccessoryName());
        LoadAccessoryIcon(item.imgIcon, *row);
    }
    if (!item.btnCtrl)
        return;
    item.btnCtrl->SetLabel(std::to_string(item.accessoryData->UserAccessoryID()));
    item.btnCtrl->SetPushCallback([self = Bind(this, [](MenuKigaeItemList& list, const std::string& pressed) {
                                       // The selected slot is read at the press, so the accessory
                                       // goes to whichever slot is selected then.
                                       if (list.callBackAccessoryItem)
                                           list.callBackAccessoryItem(list.selectAcsIndex, pressed);
                                   })](const std::string&, const std::string& pressed) { self(pressed); });
}

void MenuKigaeItemList::SetSelectCostume(std::shared_ptr<UserCostumeData> costume)
{
    Awake();
    if (!selShowCostume)
        return;
    // Noted before the move below, which leaves the parameter empty.
    const bool given = costume != nullptr;
    selShowCostume->cosData = std::move(costume);
    if (const auto row = CostumeMaster(selShowCostume->cosData)) {
        SetLabelText(selShowCostume->textName, row->CostumeName());
        LoadCostumeIcon(selShowCostume->imgIcon, *row);
    } else {
        SetLabelText(selShowCostume->textName, {});
    }
    if (given)
        RefreshCostumePage();
}

// A missing list, or one shorter than the slots, empties the slots it does not cover: with one
// entry, slot 0 shows it and the rest are emptied. The page is refreshed afterwards, since the
// items worn now must be disabled there.
void MenuKigaeItemList::SetWearingAccessory(const std::vector<std::shared_ptr<UserAccessoryData>>* accessories)
{
    Awake();
    for (std::size_t slot = 0; slot < accessorySet.size(); ++slot) {
        if (!accessorySet[slot])
            continue;
        const bool has = accessories && slot < accessories->size();
        accessorySet[slot]->Show(has ? (*accessories)[slot] : nullptr);
    }
    RefreshAccessoryPage();
}

void MenuKigaeItemList::SetSelectAccessoryFrame(int index)
{
    Awake();
    // An index out of range is brought to the nearest slot, so -1 selects slot 0;
    // RefreshAccessoryPage can then index accessorySet with it without a test.
    selectAcsIndex = std::clamp(index, 0, SlotNum - 1);
    for (int slot = 0; slot < SlotNum; ++slot) {
        if (const auto& set = accessorySet[static_cast<std::size_t>(slot)])
            SetShown(set->selectInfoGO, slot == selectAcsIndex);
    }
    RefreshAccessoryPage();
}

// Returns the first slot whose accessory has this kind, or -1. It answers from the accessories
// last given to SetWearingAccessory. A slot without an accessory, or without a master row, never
// matches, not even an empty kind.
int MenuKigaeItemList::IsEquipAccessoryKind(const std::string& kindId) const
{
    for (int slot = 0; slot < SlotNum; ++slot) {
        const auto& set = accessorySet[static_cast<std::size_t>(slot)];
        const auto row = set ? AccessoryMaster(set->accessoryData) : nullptr;
        if (row && row->AccessoryKindID() == kindId)
            return slot;
    }
    return -1;
}

void MenuKigaeItemList::SetButtonEnable(bool enable)
{
    if (enable == btnEnable)
        return;
    btnEnable = enable;
    // The pages are refreshed instead of setting the buttons directly, because btnEnable is only
    // one condition for an item: worn and unfit ones stay disabled even when it is on.
    RefreshCostumePage();
    RefreshAccessoryPage();
}

// Pages

void MenuKigaeItemList::ChangeTab(Tab tab)
{
    if (tab == selTab)
        return;
    selTab = tab;
    for (std::size_t page = 0; page < tabList.size(); ++page) {
        const bool chosen = static_cast<std::size_t>(tab) == page;
        // The tab's highlight is its selected look.
        if (tabList[page])
            tabList[page]->SetSelect(chosen);
        SetShown(contentsGOList[page], chosen);
    }
    RefreshTab(tab);
}

void MenuKigaeItemList::RefreshTab(Tab tab)
{
    if (tab == Tab::Costume)
        RefreshCostumePage();
    else
        RefreshAccessoryPage();
}

void MenuKigaeItemList::OnUpdate()
{
    for (CostumeItem& item : costumeItemList)
        TurnMarks(item);
    for (AccessoryItem& item : accessoryItemList)
        TurnMarks(item);
}

void MenuKigaeItemList::OnEnable()
{
    // The new marks are read at each refresh, so coming back into view picks up those removed
    // meanwhile. Before a tab is chosen there is nothing to refresh.
    if (isAwake && selTab != Tab::None)
        RefreshTab(selTab);
}

void MenuKigaeItemList::RefreshCostumePage()
{
    const std::shared_ptr<UserCostumeData> worn = selShowCostume ? selShowCostume->cosData : nullptr;
    for (CostumeItem& item : costumeItemList) {
        // The placeholder has no record, so it is neither worn nor new and stays enabled while
        // btnEnable holds.
        const bool isWorn = worn && item.costumeData && worn->UserCostumeID() == item.costumeData->UserCostumeID();
        const bool isNew = item.costumeData && GameManager::IsNewItem(item.costumeData->UserCostumeID());
        ShowMarks(item, (isWorn ? Equip : None) | (isNew ? New : None));
        if (item.btnCtrl)
            item.btnCtrl->SetEnable(btnEnable && !isWorn);
        ResetScale(item.topGO);
    }
}

void MenuKigaeItemList::RefreshAccessoryPage()
{
    if (accessoryItemList.empty())
        return;
    const auto& selected = accessorySet[static_cast<std::size_t>(selectAcsIndex)];
    // The guide text follows the selected slot, which is why choosing a slot also refreshes this
    // page.
    SetLabelText(accGuideText, MenuText(selected && selected->accessoryData ? GuideFilledSlot : GuideEmptySlot));
    const std::string costumeId = WornCostumeMasterId();
    for (AccessoryItem& item : accessoryItemList) {
        const auto row = AccessoryMaster(item.accessoryData);
        const bool isWorn = IsSlotWorn(item.accessoryData->UserAccessoryID());
        // Without a costume, or without a master row, an accessory does not count as unfit. Fit
        // goes by costume and kind, as in MenuKigaeMain::IsNoFit.
        const bool noFit = !costumeId.empty() && row &&
                           GameManager::GetMasterSack().IsAccessoryNoFitKind(costumeId, row->AccessoryKindID());
        const bool isNew = GameManager::IsNewItem(item.accessoryData->UserAccessoryID());
        ShowMarks(item, (isWorn ? Equip : None) | (isNew ? New : None));
        SetShown(item.objNoEquip, noFit);
        // An accessory worn in any slot is disabled, not only the one in the selected slot, so the
        // same record cannot be put on twice from here.
        if (item.btnCtrl)
            item.btnCtrl->SetEnable(btnEnable && !isWorn && !noFit);
        ResetScale(item.topGO);
    }
}

bool MenuKigaeItemList::IsSlotWorn(int userAccessoryId) const
{
    return std::ranges::any_of(accessorySet, [userAccessoryId](const std::unique_ptr<AccessoryItemSet>& set) {
        return set && set->accessoryData && set->accessoryData->UserAccessoryID() == userAccessoryId;
    });
}

std::string MenuKigaeItemList::WornCostumeMasterId() const
{
    return selShowCostume && selShowCostume->cosData ? selShowCostume->cosData->CostumeMasterID() : std::string();
}

// Presses

void MenuKigaeItemList::OnTab(const std::string& label)
{
    const std::optional<int> page = Strings::ParseInt(label);
    // Tab::Num bounds the cast: a label that is no number or names no page is ignored.
    if (page && *page >= 0 && *page < static_cast<int>(Tab::Num))
        ChangeTab(static_cast<Tab>(*page));
}

// A first press selects the slot; a second press on a filled selected slot takes its accessory off.
void MenuKigaeItemList::OnSlot(const std::string& label)
{
    const std::optional<int> slot = Strings::ParseInt(label);
    if (!slot || *slot < 0 || *slot >= SlotNum)
        return;
    const auto& set = accessorySet[static_cast<std::size_t>(*slot)];
    // The visible frame itself tells which slot is selected; SetSelectAccessoryFrame shows it on
    // one slot only.
    const bool isSelected = set && set->selectInfoGO && set->selectInfoGO->IsActiveSelf();
    if (isSelected && set->accessoryData) {
        // The slot is not emptied here. The callback gets "0" in place of an id, and the slot
        // shows empty once SetWearingAccessory brings an outfit without the accessory.
        if (callBackAccessoryItem)
            callBackAccessoryItem(selectAcsIndex, "0");
        return;
    }
    SetSelectAccessoryFrame(*slot);
}

void MenuKigaeItemList::OnKeepAccessory()
{
    // The switch is turned before the callback, which thus gets the new value.
    IsAllChange(!isAllChange);
    if (callBackAllChange)
        callBackAllChange(isAllChange);
}

// Destruction

void MenuKigaeItemList::OnDestroy()
{
    // Each part that may have loaded an icon unloads it: the worn costume, the items of both pages
    // and the slots. The costume items are disposed before their list is cleared, as the loop
    // needs them.
    if (selShowCostume)
        selShowCostume->Dispose();
    for (CostumeItem& item : costumeItemList)
        item.Dispose();
    for (const auto& set : accessorySet) {
        if (set)
            set->Dispose();
    }
    for (AccessoryItem& item : accessoryItemList)
        item.Dispose();
    costumeItemList.clear();
}

} // namespace VQX::Menu
