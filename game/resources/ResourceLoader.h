#pragma once

#include "game/resources/ResourceSet.h"
#include "game/resources/ResourceTable.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/bundles/BundleLoads.h"

namespace VQX::ResourceUtil {

// One request in a loader's queue.
struct ResourceLoadElem {
    enum class EElemType {
        Invalid = -1, // as a filter: every kind
        Sprite,
        Template,
        TextBank,
        ResourceSet,
        ImageAsset,
        SoundBank,
        AnimationCtrl,
        Scene,
        Font,
        DataAsset,
        Text,
    };

    bool IsLoadFromAssetBundle() const { return !assetBundleName.empty(); }

    EElemType elemType = EElemType::Invalid;
    std::string code;
    std::string assetBundleName; // empty for a built-in resource
    std::string assetName;
    AssetType assetType;
    std::string assetExtension;
    std::shared_ptr<IAssetBundleLoad> opAssetBundleLoad; // once it has succeeded
};

// Loads named resources, keeps them by code, and releases them all in one step:
//
//     loader.RequestLoadElem(ResourceLoader::EElemType::ResourceSet, "Menu", "menu/common", "MenuCmnResource");
//     co_await loader.PrefetchAndLoadAssetBundle(failure.Setter());
//     title = loader.GetTextBank("MENU_TEXT_BANK")->GetText("HOME_TITLE");
//
// The bundles of a queue, and then its assets, are requested side by side; they are taken up in queue order, so that
// what is registered, what fails first and the one dialog that asks the player are those of loading them one after
// another. A loader runs one task at a time and must outlive it. The tasks' callbacks hear of errors only.
class ResourceLoader {
public:
    using EElemType = ResourceLoadElem::EElemType;
    using BundleHandle = std::shared_ptr<GameManager::ContactLoadAseetBudleOperation>;
    using TextBank = std::shared_ptr<ResourceTextBank>;

    // Does nothing for a code that is queued already. The asset's type follows from the kind unless it is given.
    void RequestLoadElem(EElemType kind, std::string code, std::string assetBundleName, std::string assetName,
                         std::optional<AssetType> assetType = {}, std::string extension = {});

    Task LoadStartAssetBundle(std::string bundleName, std::function<void(BundleHandle)> callback = {});
    // Loads the bundles that the queue needs, up to the first that the player gives up on.
    Task PrefetchLoadAssetBundle(DelegateContactEnd callback = {});
    // Loads and registers the queued elements, up to the first that fails.
    Task LoadResource(EElemType inElemType = EElemType::Invalid, DelegateContactEnd inCallBack = {});
    // Both of the above. A queue that needs no bundle is left unloaded.
    Task PrefetchAndLoadAssetBundle(DelegateContactEnd callback = {});

    Task UnLoadAll();
    Task UnLoadAssetBundle();
    void UnloadLocalResourceAll();

    // An unknown code gives an empty handle, or the empty text, and a warning.
    Asset<Sprite> GetSprite(std::string_view code) const { return spriteResourceList.Get(code); }
    Asset<Template> GetTemplate(std::string_view code) const { return templateList.Get(code); }
    TextBank GetTextBank(std::string_view code) const { return textBankResourceList.Get(code); }
    Asset<ResourceImage> GetImageAsset(std::string_view code) const { return imageAssetList.Get(code); }
    std::string GetText(std::string_view code) const { return textResourceList.Get(code).value_or(""); }

    template <class T = Resource>
    Asset<T> GetDataAsset(std::string_view code) const
    {
        return dataAssetList.Get(code).As<T>();
    }

    bool ExistsSprite(std::string_view code) const { return spriteResourceList.Exists(code); }
    bool ExistsTemplate(std::string_view code) const { return templateList.Exists(code); }
    bool ExistsTextBank(std::string_view code) const { return textBankResourceList.Exists(code); }
    bool ExistsImageAsset(std::string_view code) const { return imageAssetList.Exists(code); }
    bool ExistsDataAsset(std::string_view code) const { return dataAssetList.Exists(code); }
    bool ExistsResourceSet(std::string_view code) const { return resourceSetList.Exists(code); }
    static bool ExistsSoundBank(std::string_view code);

    // Registers a loaded object as its kind asks. A code that is taken keeps its first object.
    void Register(EElemType kind, const std::string& code, const Asset<Resource>& object);
    void UnRegister(EElemType kind, const std::string& code);

private:
    Task LoadBuiltIn(std::shared_ptr<ResourceLoadElem> element);
    using AssetLoad = std::shared_ptr<AssetBundleLoadAssetOperation>;
    using AssetLoads = std::map<const ResourceLoadElem*, AssetLoad>;

    std::vector<std::shared_ptr<AssetBundleLoadOperation>> StartBundleLoads() const;
    AssetLoads StartAssetLoads(EElemType inElemType) const;
    Task LoadFromBundle(std::shared_ptr<ResourceLoadElem> element, AssetLoad started, DelegateContactEnd onError);
    void _registerBank(const ResourceLoadElem& element, const Asset<Resource>& object);
    void RegisterResourceSet(const std::string& code, const Asset<ResourceSet>& set);
    void UnRegisterResourceSet(const std::string& code);

    std::vector<std::shared_ptr<ResourceLoadElem>> requestLoadElemList;
    std::map<std::string, BundleHandle> assetBundleList;
    std::vector<Asset<Resource>> localLoadedList;

    ResourceTable<Asset<Sprite>> spriteResourceList{"Sprite"};
    ResourceTable<Asset<Template>> templateList{"Template"};
    ResourceTable<TextBank> textBankResourceList{"TextBank"};
    ResourceTable<std::optional<std::string>> textResourceList{"Text"};
    ResourceTable<Asset<ResourceImage>> imageAssetList{"ImageAsset"};
    ResourceTable<Asset<ResourceSet>> resourceSetList{"ResourceSet"};
    ResourceTable<Asset<AnimatorController>> animationCtrlList{"AnimationCtrl"};
    ResourceTable<Asset<Font>> fontList{"Font"};
    ResourceTable<Asset<Resource>> dataAssetList{"DataAsset"};
};

} // namespace VQX::ResourceUtil

namespace VQX {
using ResourceUtil::ResourceLoadElem;
using ResourceUtil::ResourceLoader;
} // namespace VQX
