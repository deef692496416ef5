/*
 * Keeps a list of what a battle needs, tagged with the waves that use it, and loads and releases
 * those elements wave by wave. Registration only records elements; the prefetch then loads their
 * bundles, element loads read assets or scenes out of them, and assets are filed under their codes
 * for lookup. An element that loads goes from None to Loading and on to Done or Error, and
 * unloading is what takes it back to None so that it can load again. Unloading walks the request
 * list, so it has to come before Clear, which empties that list.
 */
#include "game/battle/presentation/loading/BattleResourceLoader.h"

#include "engine/assets/SceneLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Application.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/core/run/Hosting.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/ResidentImages.h"

namespace VQX::Battle {
namespace {

// Wave loads run at this rate, then give the game's own back.
constexpr int LoadingFrameRate = 60;

// Holds a plain pointer that owns nothing; the loader's constructor and destructor keep it up to
// date.
struct Current {
    BattleResourceLoader* loader = nullptr;
};
PerRun<Current> current;

// Invalid acts as a wildcard only on the wanted side: an element whose own kind is Invalid is not
// matched by a search for a specific kind.
bool KindMatches(BattleLoadKind wanted, BattleLoadKind kind)
{
    return wanted == BattleLoadKind::Invalid || wanted == kind;
}

// One shared wave bit is enough: an element with bits 0b110 is picked for wave 0b010, and one with
// bits 0 is never picked. Sequences and bare bundles are left out of wave loads, so a sequence has
// to be loaded by its code.
bool IsWaveLoaded(const BattleLoadElem& element, BattleLoadKind kind, int waveBits)
{
    return KindMatches(kind, element.kind) && (waveBits & element.waveBits) != 0 &&
           (!element.opLoadDefault || !element.opLoadDefault->IsDone()) && element.kind != BattleLoadKind::Sequence &&
           element.kind != BattleLoadKind::AssetBundle;
}

// An element goes only when none of the remaining waves uses it: bits 0b011 are released for a
// remainder of 0b100 but kept for 0b110. A remainder of 0 releases everything that was started,
// even elements marked isNoUnloadWave.
bool IsWaveUnloaded(const BattleLoadElem& element, int remainWaveBits)
{
    return (element.waveBits & remainWaveBits) == 0 && (remainWaveBits == 0 || !element.isNoUnloadWave) &&
           element.result != BattleLoadElem::Result::None;
}

// The sequence player plays a copy, so that the bundle's own asset stays as it was loaded.
Asset<Resource> CopyOfSequence(const Asset<BattleSeqAsset>& loaded)
{
    auto copy = std::make_shared<BattleSeqAsset>(*loaded);
    copy->SetName(loaded->Name());
    return Asset<Resource>(std::move(copy));
}

} // namespace

BattleResourceLoader::BattleResourceLoader()
{
    current->loader = this;
}

BattleResourceLoader::~BattleResourceLoader()
{
    // A newer loader may have taken the slot before this one is destroyed, and its pointer must
    // survive.
    if (current->loader == this)
        current->loader = nullptr;
}

BattleResourceLoader* BattleResourceLoader::Instance()
{
    return current->loader;
}

// Registration

void BattleResourceLoader::RegisterImpl(BattleLoadKind kind, const std::string& key, const std::string& assetBundleName,
                                        const std::string& assetName, AssetType assetType, const std::string& extension,
                                        int waveBits, bool isNoUnloadWave)
{
    // A repeated key and kind only widens the waves of the first entry: 0b001 followed by 0b100
    // gives 0b101. The bundle, asset, type and isNoUnloadWave of the later call are ignored.
    if (const ElementPtr found = Find(key, kind)) {
        found->waveBits |= waveBits;
        return;
    }
    auto element = std::make_shared<BattleLoadElem>();
    element->kind = kind;
    element->code = key;
    element->assetBundleName = assetBundleName;
    element->assetName = assetName;
    element->assetType = assetType;
    element->assetExtension = extension;
    element->waveBits = waveBits;
    element->isNoUnloadWave = isNoUnloadWave;
    requestList.push_back(std::move(element));
}

// The first match in registration order wins, so with kind Invalid a key shared by several kinds
// yields the one registered earliest.
int BattleResourceLoader::IndexOf(std::string_view key, BattleLoadKind kind) const
{
    for (std::size_t i = 0; i < requestList.size(); ++i)
        if (requestList[i]->code == key && KindMatches(kind, requestList[i]->kind))
            return static_cast<int>(i);
    return -1;
}

BattleResourceLoader::ElementPtr BattleResourceLoader::Find(std::string_view key, BattleLoadKind kind) const
{
    const int index = IndexOf(key, kind);
    return index < 0 ? nullptr : requestList[index];
}

void BattleResourceLoader::RegisterSceneFromBundle(const std::string& bundleName, const std::string& assetName,
                                                   int waveBits, bool isNoUnloadWave)
{
    // The scene name doubles as the key, so the same scene name registered from a second bundle
    // joins the first entry and keeps the first bundle.
    RegisterImpl(BattleLoadKind::SceneFromBundle, assetName, bundleName, assetName, AssetType(), {}, waveBits,
                 isNoUnloadWave);
}

void BattleResourceLoader::RegisterSceneFromBuiltIn(const std::string& assetName, int waveBits, bool isNoUnloadWave)
{
    RegisterImpl(BattleLoadKind::SceneFromBuiltIn, assetName, {}, assetName, AssetType(), {}, waveBits, isNoUnloadWave);
}

void BattleResourceLoader::Clear()
{
    otherPrefabs.clear();
    resourceImagePrefabs.clear();
    requestList.clear();
    // The bundle table is left filled here because the started task still needs it to know which
    // bundles to unload; that task empties it.
    if (!prefetchAssetBundles.empty())
        GameManager::StartTask(UnprefetchAssetBundleCoroutine());
    isErrorPrefetch = false;
}

// Loaded objects

Asset<Resource> BattleResourceLoader::GetPrefab(std::string_view code) const
{
    if (code.empty())
        return nullptr;
    const auto found = otherPrefabs.find(code);
    return found == otherPrefabs.end() ? nullptr : found->second;
}

bool BattleResourceLoader::ExistsPrefab(std::string_view code) const
{
    return !code.empty() && otherPrefabs.contains(code);
}

void BattleResourceLoader::RegisterPrefab(const std::string& code, Asset<Resource> obj)
{
    if (!obj || code.empty())
        return;
    // The first object filed under a code stays. Filing the same object again is silent, and only
    // a different one is reported; obj is copied in rather than moved so that it can still be
    // compared.
    const auto [found, isAdded] = otherPrefabs.try_emplace(code, obj);
    if (!isAdded && found->second != obj)
        Log::Error("RegisterPrefab overlap code: code={0}", code);
}

void BattleResourceLoader::UnregisterPrefab(std::string_view code)
{
    if (const auto found = otherPrefabs.find(code); found != otherPrefabs.end())
        otherPrefabs.erase(found);
}

Asset<ResourceImage> BattleResourceLoader::GetResourceImagePrefab(std::string_view code) const
{
    if (const auto found = resourceImagePrefabs.find(code); found != resourceImagePrefabs.end())
        return found->second;
    // Images held by this loader come before the resident ones. ExistsResourceImage looks only at
    // the loader's own table, so it can say false for a code that still gets an image here.
    if (Asset<ResourceImage> resident = GameManager::GetSkillIconImage(code))
        return resident;
    Log::Warning("not exists resourceImage prefab. name={0}", code);
    return nullptr;
}

bool BattleResourceLoader::ExistsResourceImage(std::string_view code) const
{
    return !code.empty() && resourceImagePrefabs.contains(code);
}

void BattleResourceLoader::RegisterResourceImagePrefab(const std::string& code, Asset<ResourceImage> image)
{
    if (!image || code.empty())
        return;
    // Unlike RegisterPrefab, a second registration is reported even for the same image; the
    // earlier entry is kept either way.
    if (!resourceImagePrefabs.try_emplace(code, std::move(image)).second)
        Log::Error("RegisterResourceImagePrefab overlap code: code={0}", code);
}

void BattleResourceLoader::UnregisterResourceImagePrefab(std::string_view code)
{
    if (const auto found = resourceImagePrefabs.find(code); found != resourceImagePrefabs.end())
        resourceImagePrefabs.erase(found);
}

void BattleResourceLoader::InitSequencePrefab()
{
    for (const auto& [code, object] : otherPrefabs)
        if (const auto sequence = object.As<BattleSeqAsset>())
            for (const auto& step : sequence->Components())
                if (step)
                    step->InitData();
}

void BattleResourceLoader::TermSequencePrefab()
{
    // Ends each step and then drops it, which is why InitSequencePrefab has to tolerate null
    // steps. The final clear removes every entry, not just sequences, while the elements keep
    // their state, so a code lost here is not loaded again until its element has been unloaded.
    for (const auto& [code, object] : otherPrefabs)
        if (const auto sequence = object.As<BattleSeqAsset>())
            for (auto& step : sequence->Components())
                if (step) {
                    step->TermData();
                    step = nullptr;
                }
    otherPrefabs.clear();
}

// Prefetch

Task BattleResourceLoader::RequestPrefetchAssetBundleCoroutine()
{
    // Only reserves names with a null load; nothing starts here. The reserved names already count
    // in the progress, and WaitPrefetchAssetBundleCoroutine replaces the nulls with real loads.
    for (const ElementPtr& element : requestList) {
        const std::string& name = element->assetBundleName;
        if (name.empty() || prefetchAssetBundles.Contains(name))
            continue;
        if (AssetBundleManager::ExistsAssetBundle(name))
            prefetchAssetBundles.Add(name, nullptr);
    }
    co_return;
}

BattleResourceLoader::BundleLoad BattleResourceLoader::PrefetchAssetBundleByName(const std::string& bundleName,
                                                                                 BattleLoadKind /*kind*/)
{
    if (bundleName.empty())
        return nullptr;
    // A held load is shared unless it has failed. A null placeholder or a failed load falls
    // through and is replaced below, which is what makes a retry load the bundle anew.
    if (const BundleLoad* held = prefetchAssetBundles.Find(bundleName); held && *held && !(*held)->IsError())
        return *held;
    if (!AssetBundleManager::ExistsAssetBundle(bundleName))
        return nullptr;
    BundleLoad load = AssetBundleManager::LoadAssetBundle(bundleName, true);
    prefetchAssetBundles[bundleName] = load;
    return load;
}

Task BattleResourceLoader::WaitPrefetchAssetBundleCoroutine()
{
    for (;;) {
        EAssetBundleState errorState = EAssetBundleState::Idle;
        bool isError = false;
        // Every load is started before the first wait, so the bundles load side by side. On a
        // retry this pass restarts only the failed ones, since the others are still held.
        for (const ElementPtr& element : requestList)
            if (!element->assetBundleName.empty())
                PrefetchAssetBundleByName(element->assetBundleName, element->kind);
        for (const auto& [name, load] : prefetchAssetBundles) {
            // This copy keeps the operation alive across the wait, even if its table entry is
            // replaced meanwhile.
            const BundleLoad operation = load;
            if (operation && !operation->IsFinished())
                co_await operation;
            if (operation && operation->IsError()) {
                isError = true;
                errorState = operation->State();
                // The first failure ends the pass, so the player is asked once however many
                // bundles failed.
                break;
            }
        }
        if (!isError) {
            isErrorPrefetch = false;
            co_return;
        }

        Outcome<GameDefine::VQXErrorAction> action;
        co_await GameManager::AssetBundleErrorWindow(action.Setter(), errorState);
        co_await WaitUntil([action] { return action.IsDone(); });
        if (*action == GameDefine::VQXErrorAction::Retry) {
            // Loads of the failed pass may still be running; until they end, every new load fails as blocked by
            // their failure, and the retry would fail at once however readable the bundles are now.
            co_await WaitWhile([] { return AssetBundleManager::IsProcessError(); });
            continue;
        }
        if (*action == GameDefine::VQXErrorAction::ApplicationQuit)
            GameManager::ApplicationQuit();
        // Reached for every answer but Retry, quitting included, so a caller has to check this
        // flag after the wait to tell giving up from success.
        isErrorPrefetch = true;
        co_return;
    }
}

Task BattleResourceLoader::UnprefetchAssetBundleCoroutine()
{
    // Bundles that have not finished loading are not unloaded; their entries are merely dropped
    // with the table.
    for (const auto& [name, load] : prefetchAssetBundles)
        if (load && load->IsLoaded())
            AssetBundleManager::UnloadAssetBundle(name, false, false);
    prefetchAssetBundles = {};
    co_return;
}

float BattleResourceLoader::GetAssetBundleLoadProgress() const
{
    const std::size_t count = prefetchAssetBundles.size();
    // Guards the division below. With nothing to prefetch the progress is 0 and not 1, so it
    // cannot serve as the sign that loading has ended.
    if (count < 1)
        return 0;
    float sum = 0;
    // The mean over all names, with null placeholders counting as 0: one loaded bundle, one at 0.5
    // and two not started give 1.5 / 4 = 0.375.
    for (const auto& [name, load] : prefetchAssetBundles)
        if (load)
            sum += load->IsLoaded() && !load->IsError() ? 1.0f : load->DowloadSystem_Progress();
    return sum / static_cast<float>(count);
}

// Loads and unloads

Task BattleResourceLoader::LoadResourceCoroutine(LoadedCb cb, BattleLoadKind kind, int waveBits)
{
    Application::SetTargetFrameRate(LoadingFrameRate);
    // Runs on every way out of the coroutine and reads the game's rate at that moment, so a rate
    // changed during the load is respected.
    const ScopeExit restoreRate([] { Application::SetTargetFrameRate(GameManager::targetFrameRate); });
    // Copied, since a callback may register further elements.
    const std::vector<ElementPtr> elements = requestList;
    // Elements load one after another, and each is tested only when its turn comes, so one whose
    // asset operation has finished by then is skipped along with its callback.
    for (const ElementPtr& element : elements)
        if (IsWaveLoaded(*element, kind, waveBits))
            co_await LoadResourceCoroutineSingle(cb, element);
}

Task BattleResourceLoader::LoadResourceCoroutineSingle(std::string code, BattleLoadKind kind, LoadedCb cb)
{
    if (const ElementPtr element = Find(code, kind))
        co_await LoadResourceCoroutineSingle(std::move(cb), element);
}

// An element that another caller is loading is waited for, so that this caller's callback runs on it too.
Task BattleResourceLoader::LoadResourceCoroutineSingle(LoadedCb cb, ElementPtr loadElem)
{
    // Only an untouched element is started. One in Loading is joined, and one in Done or Error
    // makes FinishLoad return at once without the callback.
    if (loadElem->result == BattleLoadElem::Result::None)
        BeginLoad(*loadElem);
    co_await FinishLoad(std::move(cb), std::move(loadElem));
}

Task BattleResourceLoader::LoadResourcesTogether(std::vector<std::string> codes, BattleLoadKind kind)
{
    std::vector<ElementPtr> pending;
    for (const std::string& code : codes) {
        const ElementPtr element = Find(code, kind);
        // Finished and failed elements need no wait, and unknown codes are passed over silently.
        // An element already in Loading is not begun again but is still waited for.
        if (!element || element->result == BattleLoadElem::Result::Done ||
            element->result == BattleLoadElem::Result::Error)
            continue;
        if (element->result == BattleLoadElem::Result::None)
            BeginLoad(*element);
        pending.push_back(element);
    }
    // Every load runs from here on, so the waits below overlap and the last to end sets how long it all takes.
    for (const ElementPtr& element : pending)
        co_await FinishLoad({}, element);
}

void BattleResourceLoader::BeginLoad(BattleLoadElem& element)
{
    // Stays null when the bundle was not prefetched or is only reserved; LoadAsset then requests
    // it itself.
    BundleLoad bundle;
    if (const BundleLoad* held = prefetchAssetBundles.Find(element.assetBundleName))
        bundle = *held;
    element.LoadAsset(*this, bundle);
}

// Several callers may wait on one element's load: the first to wake files what it gave, and each runs its own
// callback on it, so that a wave's load beside another caller's load of the same element still sets its part up.
Task BattleResourceLoader::FinishLoad(LoadedCb cb, ElementPtr loadElem)
{
    using Result = BattleLoadElem::Result;
    // The shared pointer taken by value keeps this reference valid even if Clear empties the
    // request list during the wait.
    BattleLoadElem& element = *loadElem;
    if (element.result != Result::Loading)
        co_return;
    // The operation is held in a local because an unload during the wait sets the element's own
    // pointer to null.
    if (const auto scene = element.opLoadBuiltInScene) {
        co_await scene;
    } else if (const auto load = element.opLoadDefault) {
        co_await load;
        // The state is read again after the wait. Still Loading means nobody has filed the result
        // yet; Done means an earlier waiter did; None means the element was unloaded meanwhile, so
        // neither the callback nor the Done mark below applies.
        if (element.result == Result::Loading && load->IsError())
            element.result = Result::Error;
        else if (element.result == Result::Loading)
            TakeLoaded(element, *load);
    }
    const bool isLoaded = element.result == Result::Loading || element.result == Result::Done;
    // A negative return from the callback marks the element as failed, and waiters that wake later
    // then skip their own callbacks.
    if (isLoaded && cb && cb(element) < 0)
        element.result = Result::Error;
    if (element.result == Result::Loading)
        element.result = Result::Done;
}

// Leaves the state at Loading on success, so that FinishLoad can run the callback before marking
// Done; only failures are written here.
void BattleResourceLoader::TakeLoaded(BattleLoadElem& element, const AssetBundles::IAssetBundleLoad& load)
{
    const std::string error = load.ErrorMessage();
    switch (element.kind) {
    case BattleLoadKind::Sequence:
        if (const auto sequence = load.GetAsset<BattleSeqAsset>()) {
            RegisterPrefab(element.code, CopyOfSequence(sequence));
        } else {
            element.result = BattleLoadElem::Result::Error;
            Log::Error("Load Resource Sequence Asset Error.code={0},error={1}", element.code, error);
        }
        return;
    case BattleLoadKind::UIOvraIcon:
    case BattleLoadKind::UIOvraCut:
    case BattleLoadKind::UISupIcon:
    case BattleLoadKind::UISupCut:
        // An overlap is only warned about: the image filed earlier stays and the element still
        // counts as loaded.
        if (ExistsResourceImage(element.code)) {
            Log::Warning("Load ResourceImage Asset Overlap.code={0},error={1}", element.code, error);
        } else if (const auto image = load.GetAsset<ResourceImage>()) {
            RegisterResourceImagePrefab(element.code, image);
        } else {
            element.result = BattleLoadElem::Result::Error;
            Log::Error("Load ResourceImage Asset Error.code={0},error={1}", element.code, error);
        }
        return;
    case BattleLoadKind::Sound:
        if (const auto file = load.GetAsset<TextAsset>())
            SoundManager::RegisterBank(element.code, file->Bytes(), false);
        return;
    // A scene gives no asset to file, so having waited for its operation is enough.
    case BattleLoadKind::SceneFromBundle:
        return;
    default:
        if (ExistsPrefab(element.code)) {
            Log::Warning("Load Resource Asset otherprefabs Overlap.code={0},error={1}", element.code, error);
        } else if (auto asset = load.GetAsset<Resource>()) {
            otherPrefabs.emplace(element.code, std::move(asset));
        } else {
            element.result = BattleLoadElem::Result::Error;
            Log::Error("Load Resource Asset otherprefabs Error.code={0},error={1}", element.code, error);
        }
        return;
    }
}

Task BattleResourceLoader::UnloadResourceCoroutine(int remainWaveBits)
{
    // Works on a copy, since the list may change while an unload is being waited for; the copy
    // also keeps each element alive until its unload ends.
    const std::vector<ElementPtr> elements = requestList;
    for (const ElementPtr& element : elements)
        if (IsWaveUnloaded(*element, remainWaveBits))
            co_await element->UnloadAssetCoroutine(this);
}

Task BattleResourceLoader::UnloadResourceCoroutineSingle(std::string code, BattleLoadKind kind)
{
    if (const ElementPtr element = Find(code, kind))
        co_await element->UnloadAssetCoroutine(this);
}

// One element

void BattleLoadElem::LoadAsset(BattleResourceLoader& loader,
                               std::shared_ptr<AssetBundles::AssetBundleLoadOperation> inOpBundle)
{
    switch (kind) {
    // The state stays None: such an element exists only to have its bundle prefetched, and waiting
    // on it returns at once.
    case Kind::AssetBundle:
        return;
    case Kind::SceneFromBuiltIn:
        if (!opLoadBuiltInScene)
            opLoadBuiltInScene = SceneLoader::LoadAsync(assetName, SceneLoader::Mode::Additive);
        break;
    case Kind::SceneFromBundle:
        if (opLoadDefault)
            return;
        if (!inOpBundle) {
            Log::Warning("BattleLoadElem.LoadAsset: load bundle. bundle={0}, scene={1}", assetBundleName, assetName);
            inOpBundle = loader.PrefetchAssetBundleByName(assetBundleName, kind);
        }
        // Without a bundle operation the scene is requested by bundle name instead, so unlike an
        // asset it does not fail at this point.
        opLoadDefault = inOpBundle ? AssetBundleManager::LoadLevelAsync(inOpBundle, assetName, true)
                                   : AssetBundleManager::LoadLevelAsync(assetBundleName, assetName, true, false);
        break;
    default:
        if (opLoadDefault)
            return;
        if (!inOpBundle) {
            Log::Error("BattleLoadElem.LoadAsset: load bundle. bundle={0}, asset={1}", assetBundleName, assetName);
            inOpBundle = loader.PrefetchAssetBundleByName(assetBundleName, kind);
        }
        opLoadDefault = AssetBundleManager::LoadAssetAsync(inOpBundle, assetName, assetType, assetExtension);
        if (!opLoadDefault) {
            // No bundle to read from: the element fails instead of passing for loaded.
            Log::Error("Load Resource Asset otherprefabs Error.code={0},error={1}", code, "no bundle");
            result = Result::Error;
            return;
        }
        break;
    }
    result = Result::Loading;
}

Task BattleLoadElem::UnloadAssetCoroutine(BattleResourceLoader* loader)
{
    // No operation means nothing was started, so there is nothing to release and the state is left
    // as it is.
    if (!opLoadDefault && !opLoadBuiltInScene)
        co_return;
    // Undoes what TakeLoaded filed, by kind. A null loader skips the prefab and image tables,
    // while scenes and sound banks are still released. The bundle itself stays loaded until
    // UnprefetchAssetBundleCoroutine.
    if (IsScene()) {
        if (const auto unload = SceneLoader::UnloadAsync(assetName))
            co_await unload;
    } else if (loader && IsResourceImage()) {
        loader->UnregisterResourceImagePrefab(code);
    } else if (IsSound()) {
        SoundManager::UnRegisterBank(code);
    } else if (loader) {
        loader->UnregisterPrefab(code);
    }
    // Reset only after the scene unload has ended, so a load requested meanwhile does not start
    // over it. Both pointers must go along with the state, because LoadAsset will not start a new
    // operation while an old one is held.
    opLoadDefault = nullptr;
    opLoadBuiltInScene = nullptr;
    result = Result::None;
}

} // namespace VQX::Battle
