/*
 * Lends reference-counted copies of base materials, keyed by texture name and material name
 * together. Borrowers with the same pair get the same item, and the copy lives until its loans are
 * repaid or the manager is destroyed.
 */
#include "game/ui/toolkit/images/ImageAssetMaterialManager.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(ImageAssetMaterialManager, "VQX.ImageAssetMaterialManager");

namespace {

PerRun<Ref<ImageAssetMaterialManager>> instance;

void UnloadCopy(const LentMaterial& item)
{
    if (item.matInstance)
        item.matInstance->Unload();
}

} // namespace

Ref<ImageAssetMaterialManager> ImageAssetMaterialManager::Instance()
{
    return *instance;
}

std::shared_ptr<LentMaterial> ImageAssetMaterialManager::LendMaterial(const std::string& textureName,
                                                                      const std::string& materialName)
{
    const auto lent = std::ranges::find_if(materialItemList, [&](const auto& item) {
        return item->textureName == textureName && item->materialName == materialName;
    });
    // A new item joins the list with lendNum at 0, so the increment below counts a first loan and
    // a repeated one alike.
    const auto item = lent != materialItemList.end() ? *lent : _createMaterialItem(textureName, materialName);
    if (item)
        ++item->lendNum;
    return item;
}

void ImageAssetMaterialManager::RepaymentMaterial(std::shared_ptr<CMaterialItem> item)
{
    // With two loans, the first repayment lowers lendNum from 2 to 1 and stops here; the second
    // reaches 0 and unloads the copy.
    if (!item || --item->lendNum > 0)
        return;
    UnloadCopy(*item);
    std::erase(materialItemList, item);
}

void ImageAssetMaterialManager::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, baseMaterialList);
}

void ImageAssetMaterialManager::OnCreate()
{
    *instance = this;
}

void ImageAssetMaterialManager::OnDestroy()
{
    // The list is emptied before the copies are unloaded. Items found here were still on loan,
    // hence the warning for each.
    for (const auto& item : std::exchange(materialItemList, {})) {
        UnloadCopy(*item);
        Log::Warning("ImageAssetMaterialManager: Force Destroy material!! textureName={0}, materialName={1}",
                     item->textureName, item->materialName);
    }
}

std::shared_ptr<LentMaterial> ImageAssetMaterialManager::_createMaterialItem(const std::string& textureName,
                                                                             const std::string& materialName)
{
    for (const Asset<Material>& base : baseMaterialList) {
        // Empty slots in the base list are skipped, and the first base with a matching name wins.
        if (base && base->Name() == materialName)
            return materialItemList.emplace_back(new LentMaterial{textureName, materialName, base->Copy()});
    }
    Log::Error("ImageAssetMaterialManager:_createMaterialItem not found baseMaterial inMaterialName = {0}",
               materialName);
    return nullptr;
}

} // namespace VQX
