#pragma once

#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/images/ImageWidget.h"

#include <map>
#include <memory>
#include <vector>

namespace VQX {

struct LentMaterial;

// Shows one ResourceImage at a time: from a bundle, from the built-in resources, from its own list or from a caller.
// A widget without a list keeps the sprite that the scene gave its Image until it is asked for another picture, and one
// without materials keeps the Image's material.
class ImageAssetController : public ImageWidget, public MaterialModifier {
public:
    enum class ELoadType { None = -1, AssetBundle, Reference, AssetList, Resorces };

    // The pictures' extension in their bundles.
    static constexpr std::string_view AssetExtension = "asset";

    // Asking for the picture that is shown or being loaded does nothing.
    void LoadImage(std::string bundleName, std::string imageName);
    void ResorcesLoadImage(std::string path);
    // An index outside the list shows nothing.
    void SetImage(int assetIndex);
    void SetImage(Asset<ResourceImage> image);
    void UnLoadImage();
    bool CheckLoadImage(std::string_view bundleName, std::string_view imageName) const;

    int AddImageAsset(Asset<ResourceImage> image);
    void ClearImageAssetBank();
    int GetImageAssetNum() const { return static_cast<int>(imageAssetList.size()); }
    int UseImageAssetIndex() const;
    void SetUseImageAssetIndex(int index);
    // The list's picture at the current index.
    Asset<ResourceImage> ImageAsset() const;
    // The picture that is shown, wherever it came from.
    Asset<ResourceImage> ActiveImageAsset() const;
    bool IsRefernceAsset() const { return nowLoadType == ELoadType::Reference; }

    void SetActiveMainSprite(Asset<Sprite> sprite);
    const Asset<Sprite>& AlphaMaskSprite() const { return alphaMaskSprite; }
    void SetAlphaMaskSprite(Asset<Sprite> sprite);

    // The widget draws with copies of its materials, since it writes its mask into them.
    int AddMaterialAsset(Asset<Material> material);
    void SetMaterial(int index, bool forceRefresh = false);
    int UseMaterialAssetIndex() const;
    void SetUseMaterialAssetIndex(int index);
    Asset<Material> MaterialAsset() const;

    // Picks a colour of the palette. Any other index picks none, and leaves the colour as it is.
    void SetImageColor(int index, bool forceRefresh = false);
    int UseImageColorIndex() const;
    void SetUseImageColorIndex(int index);
    Color ImageColor();

    // Shows these pictures of the list in turn, in step with all other widgets.
    void SetImgAssetSwitch(int assetIndex);
    void RemoveImgAssetSwitch(int assetIndex);
    // Also ends the blinking. The last picture and visibility stay.
    void ClearImgAssetSwitch();
    bool IsImgAssetSwitch() const { return !imgAssetIdxSwitchList.empty(); }
    int ImgAssetSwitchNum() const { return static_cast<int>(imgAssetIdxSwitchList.size()); }
    void SetBlink(bool blinks) { isBlink = blinks; }

    // With this set, a bundle is never given back: long lists keep their pictures loaded so.
    void SetNotUnloadImage(bool keepsBundles) { isNotUnloadImage = keepsBundles; }
    // Only kept for the owner.
    bool IsLoadedManualEnable() const { return isLoadedManualEnable; }
    void SetLoadedManualEnable(bool isManual) { isLoadedManualEnable = isManual; }

    // Gives back the picture and the materials, once. It runs by itself when the widget is destroyed, but not for one
    // that was never active.
    void Destroy();
    bool IsOnDestroyed() const { return isOnDestroyed; }

    void ListFields(Fields& fields) override;
    void ModifyMesh(VertexList& vertices) override;
    Asset<Material> GetModifiedMaterial(Asset<Material> material) override;

protected:
    void SetUp() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFieldsChanged() override;

private:
    Task _loadImageFromAssetBundle(std::string bundleName, std::string imageName);
    Task _loadImageFromResorces(std::string path);
    void BeginLoad();
    void FinishLoad(Asset<ResourceImage> image);
    void Show(const ResourceImage& image);

    void _chackAndCreateMaterialInstance();
    void BorrowCopiesOf(const std::string& materialName);
    Asset<Material> BorrowedMaterial(std::string_view spriteName, std::string_view materialName) const;
    void _refreshMaterial();
    void _unloadMaterialDic();
    void _refreshImageColor();

    // The indices are floats, so that clips can animate them.
    float useImageAssetIndex = 0;
    std::vector<Asset<ResourceImage>> imageAssetList;
    float useMaterialAssetIndex = 0;
    std::vector<Asset<Material>> materialAssetList;
    bool isUseMaterialManager = false;
    float useImageColorIndex = -1;
    std::vector<Color> imageColorList;
    bool isNotUnloadImage = false;
    int switchTime = 1000;

    ELoadType nowLoadType = ELoadType::None;
    std::string assetPath;
    Asset<ResourceImage> externalImageAsset;
    Asset<Sprite> alphaMaskSprite;
    std::map<std::string, Asset<Material>> instanceMaterialDic;
    std::vector<std::shared_ptr<LentMaterial>> rentMaterialItemList;
    std::vector<int> imgAssetIdxSwitchList;
    bool isBlink = false;
    bool isLoadedManualEnable = false;
    bool isOnDestroyed = false;
};

namespace ExtImageAssetController {

// Logs an absent widget.
void LoadImage_Safe(Ref<ImageAssetController> self, std::string bundleName, std::string imageName);

} // namespace ExtImageAssetController
} // namespace VQX
