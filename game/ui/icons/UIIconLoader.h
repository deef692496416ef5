#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/define/RewardTypes.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

// A place for one icon of any kind, which it makes from the resident templates and fills. An icon of the same kind is
// refilled in place. A record or id without a master row is logged, and hides the icon until the next good fill.
class UIIconLoader : public Component {
public:
    using EIconType = UIDefine::EIconType;

    // An icon that is not filled.
    Ref<GameObject> CreateIcon(EIconType type);

    Ref<UIUnitIcon2> CreateIcon_Unit(const std::shared_ptr<UserUnitCardData>& card);
    Ref<UIUnitIcon2> CreateIcon_Unit2(const ResponseMasterDataUnitCard_Shallow* card,
                                      const ResponseMasterDataCharacter* character,
                                      const ResponseUserCardData_Shallow* owned);
    Ref<UISupIcon2> CreateIcon_Sup(const std::shared_ptr<UserSupportCardData>& card,
                                   const std::shared_ptr<UserSupportCardData>& bonusBase = {});
    Ref<GameObject> CreateIcon_Item(const std::shared_ptr<MASTER_DATA_ITEM>& item);
    // An empty amulet or sword changes nothing.
    void CreateIcon_Amulet(const std::string& masterId);
    void CreateIcon_Amulet(const std::shared_ptr<MASTER_DATA_AMULET>& master);
    void CreateIcon_Amulet(const std::shared_ptr<UserAmuletData>& amulet);
    void CreateIcon_Weapon(const std::string& masterId);
    void CreateIcon_Weapon(const std::shared_ptr<UserWeaponData>& sword,
                           const std::shared_ptr<MASTER_DATA_SKILL>& skill = {});
    // None shows rarity 1.
    void CreateIcon_Formation(const std::shared_ptr<MASTER_DATA_FORMATION>& formation);
    void CreateIcon_Costume(const std::string& masterId);
    void CreateIcon_Title();
    void CreateIcon_ZelvoMoney();
    void CreateIcon_ZelvoMoneyPack();
    void CreateIcon_ZelvoMoneyPack1();
    // A type that has no icon changes nothing.
    void CreateIcon_ByPresentData(const std::shared_ptr<UserPresentData>& present);
    void CreateIcon_ByPresentData(const std::string& masterId, GameDefine::EPresentType type);
    // Until the next fill.
    void HideIcon();

    Ref<GameObject> IconObject() const { return iconTop_GO; }
    bool IsCreated() const { return static_cast<bool>(iconTop_GO); }
    // Whether a picture of the icon is still on its way: until it comes the icon shows its frame empty.
    bool IsLoading() const;
    // Whether any icon in sight under the object is still loading: a page waits for them before it comes in.
    static bool AnyLoadingUnder(const GameObject& top);
    // Until no icon in sight under the object is loading.
    static Task WaitForPicturesUnder(Ref<GameObject> top);
    Ref<ButtonController> Button() const { return button; }
    // Icons that are made from now on hand their drags to this scroll view.
    void SetParentScrollRect(Ref<Component> scrollView) { parentScrollRect = scrollView; }

    void SetHitEnable(bool isHit);
    // Greying also stops the icon's animators, for good.
    void SetGray(bool isGray);
    // Colours each picture once it has loaded, and leaves the animators alone.
    TaskHandle LoadedSetGray(bool isGray);
    // Stops every animator below the loader.
    void InitColorChange();

    void ListFields(Fields& fields) override;

private:
    // A picture of the icon, with the colour that it was made with.
    struct ImageColorData {
        Ref<ImageAssetController> img;
        Color baseColor;

        void SetGray(bool isGray) const;
        bool IsLoading() const;
    };

    template <class Icon>
    Ref<Icon> Create(EIconType type);
    void AdoptIcon(EIconType type);
    bool HasMasterRow(bool isFound, std::string_view masterId);
    void ShowPresent(GameDefine::EPresentType type, const std::string& masterId, int count);
    void ShowUnit(const std::string& masterId);
    void ShowSupport(const std::string& masterId);
    void ShowAccessory(const std::string& masterId);
    void ShowPose(const std::string& masterId);
    void ShowMoney(GameDefine::ECurrencyType currency, int count);
    void ShowMoneyPack(int packNumber);
    Task GrayOnceLoaded(bool isGray);

    Ref<GameObject> iconTop_GO;
    EIconType nowCreateIconType = EIconType::None;
    Ref<Component> parentScrollRect;
    Ref<ButtonController> button;
    std::vector<ImageColorData> imageColorList;
    bool isIconHidden = false;
};

} // namespace VQX
