#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/data/player/PlayerFwd.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The dress-up screen's list panel: a costume page and an accessory page behind two tabs, the worn costume and the
// three wearing slots. Items are marked worn, new, or not wearable with the worn costume. The list changes no player
// data: each choice goes to the screen through a callback, and the screen tells the list what is worn afterwards.
class MenuKigaeItemList : public Component {
public:
    enum class Tab { Costume, Accessory, Num, None };
    // Bit flags of an item's marks.
    enum IconInfo { None = 0, Equip = 1, New = 2, NoEquip = 4, IconFlg = 3 };

    static constexpr int SlotNum = 3;

    // Each part releases its icon in `Dispose`.
    struct SelectShowCostume {
        explicit SelectShowCostume(const Ref<GameObject>& root);
        void Dispose();

        Ref<GameObject> topGO;
        Ref<TextController> textName;
        Ref<ImageAssetController> imgIcon;
        std::shared_ptr<UserCostumeData> cosData;
    };

    // What a row of either page shows: its button, the item's name and icon, and the icon of its marks.
    struct ItemRow {
        explicit ItemRow(const Ref<GameObject>& root);
        void Dispose();

        Ref<GameObject> topGO;
        Ref<ButtonController> btnCtrl;
        Ref<TextController> textName;
        Ref<ImageAssetController> imgIcon;
        Ref<ImageAssetController> imgIconInfo;
        // The `Equip` and `New` marks shown now.
        int marks = None;
    };

    struct CostumeItem : ItemRow {
        using ItemRow::ItemRow;

        std::shared_ptr<UserCostumeData> costumeData;
    };

    struct AccessoryItemSet {
        explicit AccessoryItemSet(const Ref<GameObject>& root);
        void Dispose();
        void Show(const std::shared_ptr<UserAccessoryData>& accessory);

        Ref<GameObject> topGO;
        Ref<TextController> textName;
        Ref<ImageAssetController> imgIcon;
        Ref<GameObject> bgSlotGO;
        Ref<GameObject> bgWearingGO;
        Ref<GameObject> selectInfoGO;
        Ref<ButtonController> btnCtrl;
        std::shared_ptr<UserAccessoryData> accessoryData;
    };

    // Its "not wearable" mark starts hidden.
    struct AccessoryItem : ItemRow {
        explicit AccessoryItem(const Ref<GameObject>& root);

        Ref<GameObject> objNoEquip;
        std::shared_ptr<UserAccessoryData> accessoryData;
    };

    using CostumeCallback = std::function<void(const std::string& label)>;
    using AccessoryCallback = std::function<void(int slot, const std::string& label)>;
    using AllChangeCallback = std::function<void(bool isAllChange)>;

    void SetActive(bool isActive);
    Ref<ButtonController> BtnKeepAccessory();
    // Sets the check mark only; reports nothing.
    void IsAllChange(bool flag);
    bool IsAllChange() const { return isAllChange; }
    void SetData(const RecordList<UserCostumeData>* costumes, const RecordList<UserAccessoryData>* accessories);
    void SetSelectCostume(std::shared_ptr<UserCostumeData> costume);
    void SetWearingAccessory(const std::vector<std::shared_ptr<UserAccessoryData>>* accessories);
    void SetSelectAccessoryFrame(int index);
    // The first slot that wears an accessory of that kind, or -1.
    int IsEquipAccessoryKind(const std::string& kindId) const;
    void SetButtonEnable(bool enable);

    int SelectAcsIndex() const { return selectAcsIndex; }
    Tab SelTab() const { return selTab; }
    const std::vector<CostumeItem>& CostumeItems() const { return costumeItemList; }
    const std::vector<AccessoryItem>& AccessoryItems() const { return accessoryItemList; }
    const std::array<std::unique_ptr<AccessoryItemSet>, SlotNum>& Slots() const { return accessorySet; }

    CostumeCallback callBackCostumeItem;
    AccessoryCallback callBackAccessoryItem;
    AllChangeCallback callBackAllChange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Awake();
    void FindPages(const Ref<GameObject>& panel);
    void MakeSlots(const Ref<GameObject>& accessoryPage);
    void MakeTabs(const Ref<GameObject>& panel);
    void AddCostumeItem(std::shared_ptr<UserCostumeData> costume, const std::string& label);
    void AddAccessoryItem(std::shared_ptr<UserAccessoryData> accessory);
    void ChangeTab(Tab tab);
    void RefreshTab(Tab tab);
    void RefreshCostumePage();
    void RefreshAccessoryPage();
    void OnTab(const std::string& label);
    void OnSlot(const std::string& label);
    void OnKeepAccessory();
    bool IsSlotWorn(int userAccessoryId) const;
    std::string WornCostumeMasterId() const;

    Ref<GameObject> topGO;
    std::unique_ptr<SelectShowCostume> selShowCostume;
    std::array<std::unique_ptr<AccessoryItemSet>, SlotNum> accessorySet;
    Ref<TextController> cosGuideText;
    Ref<ScrollRect> cosScrollRect;
    Ref<GameObject> cosRootGO;
    Ref<GameObject> cosItemGO;
    std::vector<CostumeItem> costumeItemList;
    Ref<TextController> accGuideText;
    Ref<ScrollRect> accScrollRect;
    Ref<GameObject> accRootGO;
    Ref<GameObject> accItemGO;
    std::vector<AccessoryItem> accessoryItemList;
    int selectAcsIndex = 0;
    Tab selTab = Tab::None;
    std::array<Ref<ButtonController>, 2> tabList;
    std::array<Ref<GameObject>, 2> contentsGOList;
    Ref<GameObject> imgBtnKeepAccessory;
    Ref<ButtonController> btnKeepAccessory;
    bool isAllChange = false;
    bool isAwake = false;
    bool btnEnable = false;
};

} // namespace VQX::Menu
