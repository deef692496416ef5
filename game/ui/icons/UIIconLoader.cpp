/*
 * Holds one icon at a time and builds the kind that the given data calls for. The creating methods
 * look up a master row where they need one and go through Create to CreateIcon, which reuses the
 * present icon if its type is the same and replaces it otherwise. AdoptIcon then records the
 * button and the images with their colours, on which the hit, gray and loading methods work later.
 * A missing row is reported and hides the icon until the next creation shows it again.
 */
#include "game/ui/icons/UIIconLoader.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/items/UICostumeIcon.h"
#include "game/ui/icons/items/UIFormationIcon.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UIMoneyIcon.h"
#include "game/ui/icons/items/UIRaidEventPointIcon.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

#include <algorithm>

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIIconLoader, "VQX.UIIconLoader");

namespace {

using GameDefine::ECurrencyType;
using GameDefine::EPresentType;

// Gives every icon class an adder of the same signature, so that the adders fit into one table of
// function pointers.
template <class Icon>
void EnsureComponent(GameObject& object)
{
    object.GetOrAddComponent<Icon>();
}

// In the order of EIconType.
constexpr std::array EnsureIconComponent = {
    &EnsureComponent<UIUnitIcon2>,     &EnsureComponent<UISupIcon2>,           &EnsureComponent<UIItemIcon2>,
    &EnsureComponent<UIAmuletIcon>,    &EnsureComponent<UIWeaponIcon2>,        &EnsureComponent<UIMoneyIcon>,
    &EnsureComponent<UIFormationIcon>, &EnsureComponent<UICostumeIcon>,        &EnsureComponent<UITitleIcon>,
    &EnsureComponent<UICostumeIcon>,   &EnsureComponent<UIRaidEventPointIcon>, &EnsureComponent<UICostumeIcon>,
};

} // namespace

// AdoptIcon has added the component when the object was made, so Icon must be the class that the
// table holds for this type. The callers use the result without a test.
template <class Icon>
Ref<Icon> UIIconLoader::Create(EIconType type)
{
    return CreateIcon(type)->GetComponent<Icon>();
}

Ref<GameObject> UIIconLoader::CreateIcon(EIconType type)
{
    // The mark is cleared in any case. A reused icon is shown again only if HideIcon has hidden
    // it; one that other code has switched off stays off.
    const bool wasHidden = std::exchange(isIconHidden, false);
    // Two units in a row share one object, while unit, item, unit builds three. A reused icon
    // keeps its recorded button and colours, since AdoptIcon does not run again.
    if (iconTop_GO && type == nowCreateIconType) {
        if (wasHidden)
            iconTop_GO->SetActive(true);
        return iconTop_GO;
    }
    // Destroyed at once, because AdoptIcon searches the loader's children for images and would
    // otherwise record those of the old icon too.
    if (iconTop_GO)
        iconTop_GO->DestroyNow();

    // Without the resident templates, as before the login, the icon is an object that shows nothing.
    const Asset<Template> original = GameManager::GetIconTemplate(type);
    iconTop_GO = original ? original->Instantiate(GetGameObject()) : GameObject::Create("Icon", GetGameObject());
    AdoptIcon(type);
    return iconTop_GO;
}

void UIIconLoader::AdoptIcon(EIconType type)
{
    nowCreateIconType = type;
    // The type's number is the index into the table, so a new EIconType needs an entry at the same
    // place; at() throws if there is none. Costume, Accessory and Pose share one class.
    EnsureIconComponent.at(static_cast<size_t>(type))(*iconTop_GO);

    // May be null, which is why SetHitEnable tests it.
    button = iconTop_GO->GetComponent<ButtonController>();
    if (button && parentScrollRect)
        button->RegistScrollControll(parentScrollRect);

    // These colours are what SetGray(false) goes back to, so they must be taken before any
    // graying, or gray would become the base colour. Inactive images are included, as they may be
    // shown later.
    imageColorList.clear();
    for (const auto& image : GetComponentsInChildren<ImageAssetController>(Inactive::Include))
        imageColorList.push_back({image, image->GetColor()});
}

Ref<UIUnitIcon2> UIIconLoader::CreateIcon_Unit(const std::shared_ptr<UserUnitCardData>& card)
{
    const auto icon = Create<UIUnitIcon2>(EIconType::Unit);
    // The card is passed on untested, so unlike a missing master row, a null one does not hide the
    // icon.
    icon->SetData(card);
    return icon;
}

Ref<UIUnitIcon2> UIIconLoader::CreateIcon_Unit2(const ResponseMasterDataUnitCard_Shallow* card,
                                                const ResponseMasterDataCharacter* character,
                                                const ResponseUserCardData_Shallow* owned)
{
    const auto icon = Create<UIUnitIcon2>(EIconType::Unit);
    icon->SetData2(card, character, owned);
    return icon;
}

Ref<UISupIcon2> UIIconLoader::CreateIcon_Sup(const std::shared_ptr<UserSupportCardData>& card,
                                             const std::shared_ptr<UserSupportCardData>& bonusBase)
{
    const auto icon = Create<UISupIcon2>(EIconType::Support);
    icon->SetData(card, bonusBase);
    return icon;
}

// Returns the icon's object and not its component. Without an item the result is null, though the
// earlier icon still exists, hidden.
Ref<GameObject> UIIconLoader::CreateIcon_Item(const std::shared_ptr<MASTER_DATA_ITEM>& item)
{
    if (!HasMasterRow(item != nullptr, "an item"))
        return nullptr;
    Create<UIItemIcon2>(EIconType::Item)->SetMasterData(item);
    return iconTop_GO;
}

void UIIconLoader::CreateIcon_Amulet(const std::string& masterId)
{
    const auto master = GameManager::GetMasterData_Amulet(masterId);
    // Tested here as well as in the overload, because only here is the ID known for the report.
    if (HasMasterRow(master != nullptr, masterId))
        CreateIcon_Amulet(master);
}

void UIIconLoader::CreateIcon_Amulet(const std::shared_ptr<MASTER_DATA_AMULET>& master)
{
    if (HasMasterRow(master != nullptr, "an amulet"))
        Create<UIAmuletIcon>(EIconType::Amulet)->SetMasterData(master);
}

void UIIconLoader::CreateIcon_Amulet(const std::shared_ptr<UserAmuletData>& amulet)
{
    // An empty amulet leaves the loader untouched, so an earlier icon stays visible, whereas a
    // missing master row hides it.
    if (!UserAmuletData::IsNullOrEmpty(amulet))
        Create<UIAmuletIcon>(EIconType::Amulet)->SetData(amulet);
}

void UIIconLoader::CreateIcon_Weapon(const std::string& masterId)
{
    const auto master = GameManager::GetMasterData_Weapon(masterId);
    if (HasMasterRow(master != nullptr, masterId))
        Create<UIWeaponIcon2>(EIconType::Weapon)->SetMasterData(master);
}

void UIIconLoader::CreateIcon_Weapon(const std::shared_ptr<UserWeaponData>& sword,
                                     const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    // Nothing is built or hidden for an empty sword, as with amulets.
    if (UserWeaponData::IsNullOrEmpty(sword))
        return;
    const auto icon = Create<UIWeaponIcon2>(EIconType::Weapon);
    icon->SetData(sword);
    if (skill)
        icon->SetSkill(skill);
}

void UIIconLoader::CreateIcon_Formation(const std::shared_ptr<MASTER_DATA_FORMATION>& formation)
{
    Create<UIFormationIcon>(EIconType::Formation)->SetMasterData(formation);
}

void UIIconLoader::CreateIcon_Costume(const std::string& masterId)
{
    // The icon is made before the row is looked up. With an unknown ID the earlier icon has thus
    // already been replaced, and it is the new costume icon that gets hidden.
    const auto icon = Create<UICostumeIcon>(EIconType::Costume);
    const auto costume = GameManager::GetMasterData_Costume(masterId);
    if (HasMasterRow(costume != nullptr, masterId))
        icon->SetIconCostume(costume->IconClothesLargeID());
}

// No data follows the creation, so the icon is the same for every title, and the ID that comes
// with a title present is not used.
void UIIconLoader::CreateIcon_Title()
{
    CreateIcon(EIconType::Title);
}

void UIIconLoader::CreateIcon_ZelvoMoney()
{
    ShowMoney(ECurrencyType::ZelvoMoney_All, 0);
}

void UIIconLoader::CreateIcon_ZelvoMoneyPack()
{
    ShowMoneyPack(0);
}

void UIIconLoader::CreateIcon_ZelvoMoneyPack1()
{
    ShowMoneyPack(1);
}

void UIIconLoader::CreateIcon_ByPresentData(const std::shared_ptr<UserPresentData>& present)
{
    if (present)
        ShowPresent(present->PresentType(), present->PresentContent(), present->PresentNum());
}

void UIIconLoader::CreateIcon_ByPresentData(const std::string& masterId, EPresentType type)
{
    // Without a present record no amount is known, so the count is 0. Only the money types read
    // it.
    ShowPresent(type, masterId, 0);
}

void UIIconLoader::HideIcon()
{
    // Set even when there is no icon yet. The object, its type and its colours are kept, so
    // creating the same type again only has to show it.
    isIconHidden = true;
    Show(iconTop_GO, false);
}

void UIIconLoader::SetHitEnable(bool isHit)
{
    // Works on the present icon's button, so the icon must be created first; before that the call
    // has no effect.
    if (!button)
        return;
    button->SetRaycastTarget(isHit);
    if (const auto group = button->GetComponent<CanvasGroup>())
        group->SetBlocksRaycasts(isHit);
    // The button writes both again whenever it refreshes, so a group on the loader makes the choice last.
    GetGameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(isHit);
}

void UIIconLoader::SetGray(bool isGray)
{
    // Covers the images recorded when the icon was made. Graying also stops the animators, which
    // could write their own colours over the tint. Removing the gray restores the colours but does
    // not start the animators again.
    for (const ImageColorData& image : imageColorList)
        image.SetGray(isGray);
    if (isGray)
        InitColorChange();
}

TaskHandle UIIconLoader::LoadedSetGray(bool isGray)
{
    return Start(GrayOnceLoaded(isGray));
}

void UIIconLoader::InitColorChange()
{
    for (const Ref<Animator>& animator : GetComponentsInChildren<Animator>(Inactive::Include))
        animator->SetEnabled(false);
}

void UIIconLoader::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    // So that the copy of a row knows the icon that was copied with it, and replaces that one.
    FIELDS(fields, iconTop_GO);
}

// Passes the result of a lookup through, so that callers can use it as their condition, and deals
// with a missing row on the way. The ID serves only the report, so a caller without one may pass a
// few words instead.
bool UIIconLoader::HasMasterRow(bool isFound, std::string_view masterId)
{
    if (!isFound) {
        ReportMissingMaster(masterId);
        HideIcon();
    }
    return isFound;
}

void UIIconLoader::ShowPresent(EPresentType type, const std::string& masterId, int count)
{
    // There is no default, so a type without a case leaves the icon as it is, just as None does.
    switch (type) {
    case EPresentType::ZelvoMoney:
        return ShowMoney(ECurrencyType::ZelvoMoney_All, count);
    case EPresentType::ZelvoMoney_Paid:
        return ShowMoney(ECurrencyType::ZelvoMoney_Pay, count);
    case EPresentType::GameMoney:
        return ShowMoney(ECurrencyType::GameMoney, count);
    case EPresentType::Weapon:
        return CreateIcon_Weapon(masterId);
    case EPresentType::Item:
        // The return stands apart because this call gives back an object, which a void function
        // cannot return.
        CreateIcon_Item(GameManager::GetMasterData_Item(masterId));
        return;
    case EPresentType::UnitCard:
        return ShowUnit(masterId);
    case EPresentType::SupportCard:
        return ShowSupport(masterId);
    case EPresentType::Amulet:
        return CreateIcon_Amulet(masterId);
    case EPresentType::Formation:
        return CreateIcon_Formation(GameManager::GetMasterData_Formation(masterId));
    case EPresentType::Costume:
        return CreateIcon_Costume(masterId);
    case EPresentType::Title:
        return CreateIcon_Title();
    case EPresentType::Accessory:
        return ShowAccessory(masterId);
    case EPresentType::RaidEventPoint:
        return Create<UIRaidEventPointIcon>(EIconType::RaidEventPoint)->SetData();
    case EPresentType::PoseItem:
        return ShowPose(masterId);
    case EPresentType::None:
        return;
    }
}

void UIIconLoader::ShowUnit(const std::string& masterId)
{
    // The row is looked up before anything is built, so an unknown ID only hides the icon already
    // there.
    const auto card = GameManager::GetMasterData_UnitCard(masterId);
    if (HasMasterRow(card != nullptr, masterId))
        Create<UIUnitIcon2>(EIconType::Unit)->SetMasterData(card);
}

void UIIconLoader::ShowSupport(const std::string& masterId)
{
    const auto card = GameManager::GetMasterData_Support(masterId);
    if (HasMasterRow(card != nullptr, masterId))
        Create<UISupIcon2>(EIconType::Support)->SetMasterData(card);
}

void UIIconLoader::ShowAccessory(const std::string& masterId)
{
    // Accessories use the costume's class under a type of their own, so going from a costume to an
    // accessory still replaces the object.
    const auto icon = Create<UICostumeIcon>(EIconType::Accessory);
    const auto accessory = GameManager::GetMasterData_Accessory(masterId);
    if (HasMasterRow(accessory != nullptr, masterId))
        icon->SetIconAccessory(accessory->IconAccessoryLargeID());
}

void UIIconLoader::ShowPose(const std::string& masterId)
{
    const auto icon = Create<UICostumeIcon>(EIconType::Pose);
    const auto pose = GameManager::GetMasterData_PoseItem(masterId);
    if (HasMasterRow(pose != nullptr, masterId))
        icon->SetIconPose(pose->IconPictureMasterIdLarge());
}

void UIIconLoader::ShowMoney(ECurrencyType currency, int count)
{
    Create<UIMoneyIcon>(EIconType::Money)->SetData(currency, count);
}

void UIIconLoader::ShowMoneyPack(int packNumber)
{
    // Packs and plain money share one type, so changing between them keeps the object and only
    // sets it anew.
    Create<UIMoneyIcon>(EIconType::Money)->SetPackIconMode(packNumber);
}

bool UIIconLoader::IsLoading() const
{
    // False when no images are recorded, so a loader without an icon counts as done.
    return std::ranges::any_of(imageColorList, &ImageColorData::IsLoading);
}

bool UIIconLoader::AnyLoadingUnder(const GameObject& top)
{
    return std::ranges::any_of(top.GetComponentsInChildren<UIIconLoader>(),
                               [](const Ref<UIIconLoader>& loader) { return loader->IsLoading(); });
}

Task UIIconLoader::WaitForPicturesUnder(Ref<GameObject> top)
{
    // The object is tested again after every frame, so the wait also ends when it is destroyed.
    while (top && AnyLoadingUnder(*top))
        co_await NextFrame();
}

Task UIIconLoader::GrayOnceLoaded(bool isGray)
{
    // A copy, since the icon may be replaced during a wait.
    const std::vector<ImageColorData> images = imageColorList;
    for (const ImageColorData& image : images) {
        // Images are handled in order: if the first needs ten frames and the second two, the
        // second is tinted only after the first. The animators are left alone here, unlike in
        // SetGray.
        while (image.IsLoading())
            co_await NextFrame();
        image.SetGray(isGray);
    }
}

void UIIconLoader::ImageColorData::SetGray(bool isGray) const
{
    // The base colour is never written here, so graying twice and then removing the gray still
    // gives the first colour.
    Tint(img, isGray ? Gray : baseColor);
}

bool UIIconLoader::ImageColorData::IsLoading() const
{
    // An image that is gone counts as loaded, or GrayOnceLoaded would wait for it without end.
    return img && img->IsLoading();
}

} // namespace VQX
