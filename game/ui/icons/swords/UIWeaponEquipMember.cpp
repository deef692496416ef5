/*
 * Turns the character list of a sword's equipment row into pictures. FacesOf picks the ids, and
 * EquipMemberIcons lays them over the images that Bind collected, in child order.
 * UIWeaponEquipMember does this for the children of its own object.
 */
#include "game/ui/icons/swords/UIWeaponEquipMember.h"

#include "game/core/define/Ids.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponEquipMember, "VQX.UIWeaponEquipMember");

namespace {

constexpr int MostFaces = 5;

std::vector<std::string> FacesOf(const MASTER_DATA_WEAPON_EQUIPMENT& equipment)
{
    std::vector<std::string> characterIds;
    // The loop runs on past the fifth id because ALL_CHARACTER may stand at any index and then
    // replaces what was collected. Seven ids without it give the first five.
    for (int index = 0; index < equipment.EquipmentCharacterNum(); ++index) {
        const std::string id = equipment.GetEquipmentCharacterMasterID(index);
        if (id == GameDefine::ALL_CHARACTER)
            return {std::string(GameDefine::ALL_CHARACTER_ASSETBUNDLE)};
        if (index < MostFaces)
            characterIds.push_back(id);
    }
    return characterIds;
}

} // namespace

void EquipMemberIcons::Bind(Ref<GameObject> parent)
{
    if (!parent)
        return;
    // Appends without clearing, so a second call would list the children twice.
    for (const Ref<GameObject>& child : parent->Children())
        equipIconList.push_back(child->GetOrAddComponent<ImageAssetController>());
}

void EquipMemberIcons::Show(const std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT>& equipment) const
{
    const std::vector<std::string> faces = equipment ? FacesOf(*equipment) : std::vector<std::string>();
    for (size_t index = 0; index < equipIconList.size(); ++index) {
        // Images are reused between fills, so the spare ones must drop their old picture: with two
        // faces and five images, indexes 2 to 4 are released.
        if (index >= faces.size()) {
            ReleaseImage(equipIconList[index]);
            continue;
        }
        const std::string imageName = UIDefine::CreateEquipCharaImageID(faces[index]);
        ShowLoadedImage(equipIconList[index], UIDefine::CreateEquipCharaIconBundleName(imageName), imageName);
    }
}

void EquipMemberIcons::SetNotUnloadImage(bool keepsBundles) const
{
    for (const Ref<ImageAssetController>& face : equipIconList)
        face->SetNotUnloadImage(keepsBundles);
}

void UIWeaponEquipMember::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    Awake();
    if (sword && sword->readMasterWeapon && sword->readMasterWeapon->expEquipmentData)
        members.Show(sword->readMasterWeapon->expEquipmentData);
}

void UIWeaponEquipMember::BindParts()
{
    members.Bind(GetGameObject());
}

} // namespace VQX
