/*
 * Turns a queue of named requests into loaded objects that are kept by code. RequestLoadElem only
 * fills the queue; the prefetch tasks bring in the bundles, and LoadResource then takes the
 * elements one by one through LoadBuiltIn or LoadFromBundle, which both end in _registerBank and
 * Register. Bundles that loaded without error stay in assetBundleList and are reused until
 * UnLoadAssetBundle. Most kinds have a table in the loader, but sound banks go to the shared sound
 * manager, so UnLoadAll has to take them out before it resets the loader.
 */
#include "game/resources/ResourceLoader.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Application.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>
#include <set>

namespace VQX::ResourceUtil {
namespace {

using EElemType = ResourceLoadElem::EElemType;

// A load takes a frame or two whatever its size, so more frames make the queue go faster.
constexpr int LoadingFrameRate = 60;

// Serves both the request for an asset and the check before it is registered. Text banks, sound
// banks and plain texts share TextAsset, so only the kind tells them apart later. DataAsset, Scene
// and Invalid name no type and give a default AssetType.
AssetType TypeOfKind(EElemType kind)
{
    switch (kind) {
    case EElemType::Sprite:
        return AssetType::Of<Sprite>();
    case EElemType::Template:
        return AssetType::Of<Template>();
    case EElemType::ResourceSet:
        return AssetType::Of<ResourceSet>();
    case EElemType::ImageAsset:
        return AssetType::Of<ResourceImage>();
    case EElemType::AnimationCtrl:
        return AssetType::Of<AnimatorController>();
    case EElemType::Font:
        return AssetType::Of<Font>();
    case EElemType::TextBank:
    case EElemType::SoundBank:
    case EElemType::Text:
        return AssetType::Of<TextAsset>();
    default:
        return {};
    }
}

// Calls `visit(kind, member)` for the members that are still there.
template <class Visit>
void ForEachMember(const ResourceSet& set, Visit visit)
{
    // Each member is converted to Asset<Resource>, so one visitor serves lists of different types.
    // Empty handles are skipped because the visitors call Name() on the member.
    const auto visitList = [&visit](EElemType kind, const auto& members) {
        for (const Asset<Resource> member : members) {
            if (member)
                visit(kind, member);
        }
    };
    visitList(EElemType::Sprite, set.sprites);
    visitList(EElemType::TextBank, set.textBanks);
    visitList(EElemType::ImageAsset, set.imageAssets);
    visitList(EElemType::Template, set.templates);
    visitList(EElemType::SoundBank, set.soundBanks);
    visitList(EElemType::AnimationCtrl, set.animCtrls);
    visitList(EElemType::Font, set.fonts);
    visitList(EElemType::DataAsset, set.dataAssets);
}

// Registering and unregistering both go through here, so they agree on the name: "bgm.acb" and
// "bgm" both give "bgm".
std::string BankNameOf(std::string_view code)
{
    return Strings::Replace(code, ".acb", "");
}

void RegisterSoundBank(const std::string& bankName, const TextAsset& bank)
{
    if (ResourceLoader::ExistsSoundBank(bankName))
        Log::Warning("RegisterSoundBank overlap code: code={}", bankName);
    else if (!bankName.empty())
        SoundManager::RegisterBank(bankName, bank.Bytes());
}

} // namespace

// Codes are compared without their kind, so a template queued as "Menu" after a sprite of that
// code is dropped. A type that is passed in decides what is asked for, while _registerBank still
// checks the object against the type of its kind.
void ResourceLoader::RequestLoadElem(EElemType kind, std::string code, std::string assetBundleName,
                                     std::string assetName, std::optional<AssetType> assetType, std::string extension)
{
    if (std::ranges::count(requestLoadElemList, code, &ResourceLoadElem::code) > 0)
        return;
    requestLoadElemList.push_back(std::make_shared<ResourceLoadElem>(ResourceLoadElem{
        .elemType = kind,
        .code = std::move(code),
        .assetBundleName = std::move(assetBundleName),
        .assetName = std::move(assetName),
        .assetType = assetType.value_or(TypeOfKind(kind)),
        .assetExtension = std::move(extension),
    }));
}

// An empty name ends the task without calling back, which PrefetchLoadAssetBundle reads as nothing
// to load. Otherwise the callback gets the operation on success and on failure alike, so the
// caller has to ask IsError. A failed bundle is not kept, and a later call requests it anew.
Task ResourceLoader::LoadStartAssetBundle(std::string bundleName, std::function<void(BundleHandle)> callback)
{
    if (bundleName.empty())
        co_return;
    const auto held = assetBundleList.find(bundleName);
    const BundleHandle bundle =
        held != assetBundleList.end() ? held->second : GameManager::LoadAssetBundleWithUI(bundleName);
    co_await GameManager::AwaitAsItEnds(bundle);
    if (!bundle->IsError())
        assetBundleList[bundleName] = bundle;
    if (callback)
        callback(bundle);
}

// The bundles that this loader does not hold yet, each once. The loads by name below take them over.
std::vector<std::shared_ptr<AssetBundleLoadOperation>> ResourceLoader::StartBundleLoads() const
{
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> started;
    std::set<std::string_view> names;
    for (const auto& element : requestLoadElemList) {
        const std::string& name = element->assetBundleName;
        // A queue that names the bundles a, b, a starts two loads, since the second a finds its
        // name in the set. The set's views stay valid because nothing changes the queue during
        // this loop.
        if (name.empty() || assetBundleList.contains(name) || !names.insert(name).second)
            continue;
        if (auto bundle = AssetBundleManager::LoadAssetBundle(name, true))
            started.push_back(std::move(bundle));
    }
    return started;
}

// All bundles are waited for before the first is taken up, so that a failure that ends the others' downloads too is
// met once, at its own bundle: the others are then loaded afresh, one after another, with their dialogs.
Task ResourceLoader::PrefetchLoadAssetBundle(DelegateContactEnd callback)
{
    const std::vector<std::shared_ptr<AssetBundleLoadOperation>> started = StartBundleLoads();
    const ScopeExit letGo([started] {
        for (const auto& bundle : started)
            AssetBundleManager::UnloadAssetBundle(bundle);
    });
    for (const auto& bundle : started)
        co_await GameManager::AwaitAsItEnds(bundle);
    // While the failure flag is up, running downloads end themselves as timed out, so loads begun
    // now would fail as well.
    if (std::ranges::any_of(started, &AssetBundleLoadOperation::IsError))
        co_await WaitWhile(&AssetBundleManager::IsProcessError);

    // By index, since the queue can grow during the awaits and a push_back could invalidate
    // iterators.
    for (std::size_t index = 0; index < requestLoadElemList.size(); ++index) {
        const Outcome<BundleHandle> bundle;
        co_await LoadStartAssetBundle(requestLoadElemList[index]->assetBundleName, bundle.Setter());
        // The outcome stays empty for a built-in element, which has no bundle name. Bundles taken
        // up before the failing one stay held.
        if (bundle && (*bundle)->IsError()) {
            if (callback)
                callback((*bundle)->Result());
            co_return;
        }
    }
}

Task ResourceLoader::PrefetchAndLoadAssetBundle(DelegateContactEnd callback)
{
    // The prefetch reports into this local, so that its failure can both reach the caller and stop
    // the second step. The callback is called at most once: here or by LoadResource.
    const Outcome<ContactResult> failure;
    co_await PrefetchLoadAssetBundle(failure.Setter());
    if (failure && callback)
        callback(*failure);
    if (!failure && !assetBundleList.empty())
        co_await LoadResource(EElemType::Invalid, callback);
}

// The wanted assets of bundles that this loader holds already; the others are loaded as their turn comes.
ResourceLoader::AssetLoads ResourceLoader::StartAssetLoads(EElemType inElemType) const
{
    AssetLoads started;
    for (const auto& element : requestLoadElemList) {
        const bool isWanted = inElemType == EElemType::Invalid || inElemType == element->elemType;
        // A built-in element has an empty bundle name, and LoadStartAssetBundle never stores a
        // bundle under that, so the lookup fails and the element is passed over.
        const auto held = assetBundleList.find(element->assetBundleName);
        if (!isWanted || element->opAssetBundleLoad || held == assetBundleList.end())
            continue;
        started[element.get()] =
            AssetBundleManager::LoadAssetAsync(held->second->Result().resultLoadBundleOperation, element->assetName,
                                               element->assetType, element->assetExtension);
    }
    return started;
}

Task ResourceLoader::LoadResource(EElemType inElemType, DelegateContactEnd inCallBack)
{
    Application::SetTargetFrameRate(LoadingFrameRate);
    // Goes back to the game's configured rate, not to the one found on entry, however the task
    // ends.
    const ScopeExit restoreFrameRate([] { Application::SetTargetFrameRate(GameManager::targetFrameRate); });

    const AssetLoads started = StartAssetLoads(inElemType);
    const Outcome<ContactResult> failure;
    // By index, since elements can be queued meanwhile.
    for (std::size_t index = 0; index < requestLoadElemList.size() && !failure; ++index) {
        const std::shared_ptr<ResourceLoadElem> element = requestLoadElemList[index];
        const bool isWanted = inElemType == EElemType::Invalid || inElemType == element->elemType;
        if (!element->IsLoadFromAssetBundle()) {
            co_await LoadBuiltIn(element);
        } else if (isWanted && !element->opAssetBundleLoad) {
            // Elements whose bundle was not held at the start, and those queued since, are missing
            // from the map. Null makes LoadFromBundle start the asset load itself.
            const auto early = started.find(element.get());
            co_await LoadFromBundle(element, early != started.end() ? early->second : nullptr, failure.Setter());
        }
    }
    // The loop has stopped at the failing element. What was registered before it stays, and a
    // later call passes over the bundle elements that have their opAssetBundleLoad.
    if (failure && inCallBack)
        inCallBack(*failure);
}

// Has no way to report an error: a resource that cannot be loaded is only logged, by
// _registerBank, and the queue goes on.
Task ResourceLoader::LoadBuiltIn(std::shared_ptr<ResourceLoadElem> element)
{
    const std::shared_ptr<AssetRequest> opLocalLoad = Resources::LoadAsync(element->assetName, element->assetType);
    co_await opLocalLoad;
    localLoadedList.push_back(opLocalLoad->Get());
    _registerBank(*element, opLocalLoad->Get());
}

// A failed load is not remembered, so the next pass tries again. An asset load started already is asked about the
// same way as one started here.
Task ResourceLoader::LoadFromBundle(std::shared_ptr<ResourceLoadElem> element, AssetLoad started,
                                    DelegateContactEnd onError)
{
    if (!assetBundleList.contains(element->assetBundleName)) {
        Log::Warning("ResourceLoadElem.LoadResource: load bundle. bundle={}, asset={}", element->assetBundleName,
                     element->assetName);
    }
    const Outcome<BundleHandle> bundle;
    co_await LoadStartAssetBundle(element->assetBundleName, bundle.Setter());
    // The outcome is set here, as the element has a bundle name and LoadStartAssetBundle then
    // calls back.
    if ((*bundle)->IsError()) {
        onError((*bundle)->Result());
        co_return;
    }

    const auto asset = started ? GameManager::LoadAssetBundleAssetWithUI(started, element->assetName,
                                                                         element->assetType, element->assetExtension)
                               : GameManager::LoadAssetBundleAssetWithUI((*bundle)->Result().resultLoadBundleOperation,
                                                                         element->assetName, element->assetType,
                                                                         element->assetExtension);
    co_await GameManager::AwaitAsItEnds(asset);
    if (asset->IsError()) {
        onError(asset->Result());
        co_return;
    }
    // From here on the element counts as loaded and later passes skip it, even when _registerBank
    // finds the wrong type and only logs it.
    element->opAssetBundleLoad = asset->Result().resultLoadAssetOperation;
    _registerBank(*element, asset->GetAsset());
}

// Repeats the check that Register makes, because Register turns an unfit object away silently and
// a failed request should show in the log.
void ResourceLoader::_registerBank(const ResourceLoadElem& element, const Asset<Resource>& object)
{
    if (object && TypeOfKind(element.elemType).Accepts(*object))
        Register(element.elemType, element.code, object);
    else
        Log::Error("Load Resource Error.code={},asset={}", element.code, element.assetName);
}

void ResourceLoader::Register(EElemType kind, const std::string& code, const Asset<Resource>& object)
{
    // Done before the switch, as the cases for texts and banks dereference the converted handle.
    if (!object || !TypeOfKind(kind).Accepts(*object))
        return;
    switch (kind) {
    case EElemType::Sprite:
        return spriteResourceList.Register(code, object.As<Sprite>());
    case EElemType::Template:
        return templateList.Register(code, object.As<Template>());
    case EElemType::TextBank:
        // Text that does not parse gives a null bank, which the table ignores without a warning.
        return textBankResourceList.Register(code, ResourceTextBank::FromJson(object.As<TextAsset>()->Text()));
    case EElemType::ResourceSet:
        return RegisterResourceSet(code, object.As<ResourceSet>());
    case EElemType::ImageAsset:
        return imageAssetList.Register(code, object.As<ResourceImage>());
    case EElemType::SoundBank:
        return RegisterSoundBank(BankNameOf(code), *object.As<TextAsset>());
    case EElemType::AnimationCtrl:
        return animationCtrlList.Register(code, object.As<AnimatorController>());
    case EElemType::Font:
        return fontList.Register(code, object.As<Font>());
    case EElemType::DataAsset:
        return dataAssetList.Register(code, object);
    case EElemType::Text:
        return textResourceList.Register(code, object.As<TextAsset>()->Text());
    case EElemType::Scene:
    case EElemType::Invalid:
        return;
    }
}

// An unknown code changes nothing in the tables, so UnLoadAll can pass elements that were never
// loaded.
void ResourceLoader::UnRegister(EElemType kind, const std::string& code)
{
    switch (kind) {
    case EElemType::Sprite:
        return spriteResourceList.UnRegister(code);
    case EElemType::Template:
        return templateList.UnRegister(code);
    case EElemType::TextBank:
        return textBankResourceList.UnRegister(code);
    case EElemType::ResourceSet:
        return UnRegisterResourceSet(code);
    case EElemType::ImageAsset:
        return imageAssetList.UnRegister(code);
    case EElemType::SoundBank:
        return SoundManager::UnRegisterBank(BankNameOf(code));
    case EElemType::AnimationCtrl:
        return animationCtrlList.UnRegister(code);
    case EElemType::Font:
        return fontList.UnRegister(code);
    case EElemType::DataAsset:
        return dataAssetList.UnRegister(code);
    case EElemType::Text:
        return textResourceList.UnRegister(code);
    case EElemType::Scene:
    case EElemType::Invalid:
        return;
    }
}

void ResourceLoader::RegisterResourceSet(const std::string& code, const Asset<ResourceSet>& set)
{
    // A set whose code is taken leaves its members alone, yet still goes on to the table below,
    // which logs the overlap. With an empty code nothing is registered at all.
    if (!code.empty() && !resourceSetList.Exists(code)) {
        // Members go in under their own names, so GetSprite wants the sprite's name and not the
        // set's code. A set found among the data assets is stored as it is and not opened.
        ForEachMember(
            *set, [this](EElemType kind, const Asset<Resource>& member) { Register(kind, member->Name(), member); });
        for (const std::string& text : set->text)
            textResourceList.Register(code, text);
    }
    resourceSetList.Register(code, set);
}

void ResourceLoader::UnRegisterResourceSet(const std::string& code)
{
    // Asked first because Get would log a warning for an unknown code.
    if (!resourceSetList.Exists(code))
        return;
    if (const Asset<ResourceSet> set = resourceSetList.Get(code))
        ForEachMember(*set,
                      [this](EElemType kind, const Asset<Resource>& member) { UnRegister(kind, member->Name()); });
    resourceSetList.UnRegister(code);
}

// Expects the name as it was registered, without ".acb"; it does not call BankNameOf itself.
bool ResourceLoader::ExistsSoundBank(std::string_view code)
{
    return !code.empty() && SoundManager::IsRegisteredBank(code);
}

Task ResourceLoader::UnLoadAll()
{
    // This is what takes the sound banks out of the sound manager.
    for (const auto& element : requestLoadElemList)
        UnRegister(element->elemType, element->code);
    // Must come before the reset, which would drop the list of held bundles without unloading
    // them.
    co_await UnLoadAssetBundle();
    *this = {};
}

Task ResourceLoader::UnLoadAssetBundle()
{
    for (const auto& [name, bundle] : std::exchange(assetBundleList, {}))
        AssetBundleManager::UnloadAssetBundle(name, false, true);
    // Nothing here awaits; this statement is what makes the function a coroutine.
    co_return;
}

// Other loaders may hold the same built-in objects, so they are only let go of; the engine frees those left unused.
void ResourceLoader::UnloadLocalResourceAll()
{
    // Objects that were registered are also held by their tables and stay reachable by code.
    localLoadedList.clear();
}

} // namespace VQX::ResourceUtil
