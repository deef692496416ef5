#pragma once

#include "engine/base/OrderedMap.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class Object;
}

namespace VQX::ResourceUtil {
struct ResourceImage;
}

namespace VQX {
class OstrelAvatarEquipParam;
class OstrelAvatarUnitParam;
using ResourceUtil::ResourceImage;
} // namespace VQX

namespace VQX::Battle {

class BattleData;
class BtlPartyCharaDesc;
class BtlPartySupportDesc;

// The battle's registry of assets. Every asset a battle needs is entered once, with the waves that need it; the bundles
// are prefetched before the battle starts, and the battle loads and unloads elements wave by wave or on demand.
// Loaded objects are handed out by code: templates, sequences and controllers from one table, images from another,
// sound banks through the sound manager.
class BattleResourceLoader {
public:
    // Called for each element as it loads, also where another caller's load of it finished it; a negative answer marks
    // it `Error`.
    using LoadedCb = std::function<int(BattleLoadElem&)>;
    using BundleLoad = std::shared_ptr<AssetBundles::AssetBundleLoadOperation>;

    // The hand-over record makes the one loader of the run and keeps it.
    BattleResourceLoader();
    ~BattleResourceLoader();
    BattleResourceLoader(const BattleResourceLoader&) = delete;
    BattleResourceLoader& operator=(const BattleResourceLoader&) = delete;

    // None before the hand-over record exists.
    static BattleResourceLoader* Instance();

    // Adds an element, or ORs the wave bits into the one of that code and kind.
    void RegisterImpl(BattleLoadKind kind, const std::string& key, const std::string& assetBundleName,
                      const std::string& assetName, AssetType assetType, const std::string& extension, int waveBits,
                      bool isNoUnloadWave);
    // Kind -1 (`Invalid`) matches any.
    int IndexOf(std::string_view key, BattleLoadKind kind) const;
    void RegisterSceneFromBundle(const std::string& bundleName, const std::string& assetName, int waveBits,
                                 bool isNoUnloadWave);
    void RegisterSceneFromBuiltIn(const std::string& assetName, int waveBits, bool isNoUnloadWave);

    // What the hand-over names (BattleRegistration.cpp).
    void RegisterSequence(const std::string& code, int waveBits);
    void RegisterModel(const std::string& code, int waveBits);
    // With the parts that the record's resident avatar parameters give the character in that costume or equipment.
    void RegisterAvatarUnit(const BattleData& battle, const std::string& unitId, const std::string& costumeId,
                            int waveBits);
    void RegisterAvatarEquip(const BattleData& battle, const std::string& unitId, const std::string& equipId,
                             int waveBits);
    void RegisterMotion(const std::string& code, int waveBits);
    void RegisterSound(const std::string& code, int waveBits);
    void RegisterVoice(const std::string& code, int waveBits);
    void RegisterCutScene(const std::string& code, int waveBits);
    void RegisterUnitCardSprite(const std::string& code, int waveBits);
    void RegisterUnitCutSprite(const std::string& code, int waveBits);
    void RegisterSupportSprite(const std::string& code, int waveBits);
    void RegisterSceneBG(const std::string& code, int waveBits);
    void RegisterFromBattleData(const BattleData& battleData);

    // Empties both tables and the list, and lets the prefetched bundles go.
    void Clear();

    using ElementPtr = std::shared_ptr<BattleLoadElem>;
    const std::vector<ElementPtr>& RequestList() const { return requestList; }
    // The element of that code and kind, or null.
    ElementPtr Find(std::string_view key, BattleLoadKind kind) const;

    // Loaded objects. Empty codes find nothing.
    Asset<Resource> GetPrefab(std::string_view code) const;
    template <class T>
    Asset<T> GetPrefab(std::string_view code) const
    {
        return GetPrefab(code).As<T>();
    }
    bool ExistsPrefab(std::string_view code) const;
    // The first object of a code stays.
    void RegisterPrefab(const std::string& code, Asset<Resource> obj);
    void UnregisterPrefab(std::string_view code);
    // Falls back to the resident skill icons.
    Asset<ResourceImage> GetResourceImagePrefab(std::string_view code) const;
    bool ExistsResourceImage(std::string_view code) const;
    void RegisterResourceImagePrefab(const std::string& code, Asset<ResourceImage> image);
    void UnregisterResourceImagePrefab(std::string_view code);

    // Initialises the steps of every loaded sequence; the other terminates them and empties the table.
    void InitSequencePrefab();
    void TermSequencePrefab();

    // The prefetch of every element's bundle before the battle scene starts.
    Task RequestPrefetchAssetBundleCoroutine();
    Task WaitPrefetchAssetBundleCoroutine();
    Task UnprefetchAssetBundleCoroutine();
    float GetAssetBundleLoadProgress() const;
    bool IsErrorPrefetch() const { return isErrorPrefetch; }
    BundleLoad PrefetchAssetBundleByName(const std::string& bundleName, BattleLoadKind kind);

    // Kind -1 is every kind. Elements load one after the other.
    Task LoadResourceCoroutine(LoadedCb cb, BattleLoadKind kind, int waveBits);
    // An element that is loading already is waited for.
    Task LoadResourceCoroutineSingle(std::string code, BattleLoadKind kind, LoadedCb cb);
    Task LoadResourceCoroutineSingle(LoadedCb cb, ElementPtr loadElem);
    // Starts every element's load before waiting for any, and ends once each has loaded or failed, those that another
    // caller is loading too. Unknown codes are skipped.
    Task LoadResourcesTogether(std::vector<std::string> codes, BattleLoadKind kind);
    Task UnloadResourceCoroutine(int remainWaveBits);
    Task UnloadResourceCoroutineSingle(std::string code, BattleLoadKind kind);

private:
    friend class BattleLoadElem;

    // An element's load is started, and then waited for and filed.
    void BeginLoad(BattleLoadElem& element);
    Task FinishLoad(LoadedCb cb, ElementPtr loadElem);
    // Files what a finished load gave under the element's code.
    void TakeLoaded(BattleLoadElem& element, const AssetBundles::IAssetBundleLoad& load);

    // The steps of the registration from the hand-over.
    void RegisterEquipParts(const OstrelAvatarUnitParam* unitParam, const OstrelAvatarEquipParam& equipParam,
                            const std::string& unitId, int waveBits);
    void RegisterSkills(const BtlPartyCharaDesc& chara);
    void RegisterEntry(const BtlPartyCharaDesc& chara, bool isSpoken);
    void RegisterVictory(const BtlPartyCharaDesc& chara, bool isSpoken);
    void RegisterPlayerChara(const BattleData& battle, const BtlPartyCharaDesc& chara, int partyIndex, int charaIndex);
    void RegisterSupport(const BtlPartySupportDesc& support, const std::string& seasonEventCode);
    void RegisterEnemy(const BattleData& battle, const BtlPartyCharaDesc& chara, int waveBit);

    std::vector<ElementPtr> requestList;
    OrderedMap<std::string, BundleLoad> prefetchAssetBundles;
    bool isErrorPrefetch = false;
    std::map<std::string, Asset<Resource>, std::less<>> otherPrefabs;
    std::map<std::string, Asset<ResourceImage>, std::less<>> resourceImagePrefabs;
};

} // namespace VQX::Battle

namespace VQX {
using Battle::BattleResourceLoader;
}
