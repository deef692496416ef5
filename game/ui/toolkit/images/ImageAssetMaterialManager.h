#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX {

// The copy of a material that all widgets with one picture share.
struct LentMaterial {
    std::string textureName;
    std::string materialName;
    Asset<Material> matInstance;
    int lendNum = 0;
};

// Lends shared copies of its base materials to picture widgets, and unloads a copy when its last loan comes back. It
// exists only while a screen wants it.
class ImageAssetMaterialManager : public Component {
public:
    using CMaterialItem = LentMaterial;

    static Ref<ImageAssetMaterialManager> Instance();

    // Null when no base material has that name.
    std::shared_ptr<CMaterialItem> LendMaterial(const std::string& textureName, const std::string& materialName);
    void RepaymentMaterial(std::shared_ptr<CMaterialItem> item);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CMaterialItem> _createMaterialItem(const std::string& textureName, const std::string& materialName);

    std::vector<Asset<Material>> baseMaterialList;
    std::vector<std::shared_ptr<CMaterialItem>> materialItemList;
};

} // namespace VQX
