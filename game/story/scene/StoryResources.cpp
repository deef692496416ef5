/*
 * Loads what a story needs and keeps a record of it for release. The script comes first; its
 * parsed data then names the sound banks and bundles for LoadAssetsOf. Each load notes its name
 * before it waits, so a release also covers one that failed or was still running. One failure flag
 * is shared by all the loads, and the loops test it before each further one.
 */
#include "game/story/scene/StoryResources.h"

#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/AdventureDefine.h"
#include "game/story/script/CScriptAnalizerData.h"

namespace VQX::Adv {

Task StoryResources::LoadScript(std::string scriptID, Outcome<std::string> text)
{
    resourceList.push_back(AdventureDefine::CreateScenarioScriptBundle(scriptID));
    const auto load =
        GameManager::LoadAssetBundleAssetWithUI(resourceList.back(), scriptID, AssetType::Of<TextAsset>());
    co_await load;
    hasFailed = load->IsError();
    // If no asset came, the caller's text stays unset.
    if (const Asset<TextAsset> script = load->GetAsset<TextAsset>())
        text.Set(script->Text());
}

Task StoryResources::LoadAssetsOf(CScriptAnalizerData* script)
{
    script->AddSoundBank(AdventureDefine::SOUND_SE_BANK);
    for (const std::string& bundleName : script->ResourceList()) {
        // A voice bundle is loaded as a sound bank by RegisterBank, so it is turned into a bank
        // name here and left out of the bundle loop below.
        if (bundleName.starts_with(AdventureDefine::ASSET_BUNDLE_PATH_VOICE))
            script->AddSoundBank(SoundDefine::CreateBankNameFromBundleName(bundleName));
    }

    for (const std::string& bankName : script->SoundBankList()) {
        // Tested on every turn, because the load before may have failed. A failed script load also
        // stops everything here.
        if (!hasFailed)
            co_await RegisterBank(bankName);
    }
    for (const std::string& bundleName : script->ResourceList()) {
        if (!hasFailed && !bundleName.starts_with(AdventureDefine::ASSET_BUNDLE_PATH_VOICE))
            co_await LoadBundle(bundleName);
    }
}

void StoryResources::ReleaseAll()
{
    ReleaseBundles();
    // The exchange empties the list before the loop, so a second release finds nothing to do.
    for (const std::string& bankName : std::exchange(soundBankList, {}))
        SoundManager::UnRegisterBank(bankName);
}

void StoryResources::ReleaseAllButScriptBanks()
{
    // Forgetting a bank is what keeps it registered: only the common one is left in the list for
    // ReleaseAll, which still unloads all the bundles.
    std::erase_if(soundBankList,
                  [](const std::string& bankName) { return bankName != AdventureDefine::SOUND_SE_BANK; });
    ReleaseAll();
}

Task StoryResources::LoadBundle(std::string bundleName)
{
    Log::Info("LoadAsset:{}", bundleName);
    resourceList.push_back(bundleName);
    const auto load = GameManager::LoadAssetBundleWithUI(bundleName);
    co_await load;
    hasFailed = load->IsError();
}

// A bank that is registered already is somebody else's, and stays when the story ends.
Task StoryResources::RegisterBank(std::string bankName)
{
    if (SoundManager::IsRegisteredBank(bankName))
        co_return;
    // Only banks that this run registers reach the list, and so only they are unregistered later.
    soundBankList.push_back(bankName);
    const Outcome<ContactResult> result;
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bankName), bankName, false, true,
                                                   result.Setter());
    // A result that was never set counts as success.
    hasFailed = result && result->IsError();
}

void StoryResources::ReleaseBundles()
{
    for (const std::string& bundleName : std::exchange(resourceList, {}))
        AssetBundleManager::UnloadAssetBundle(bundleName);
}

} // namespace VQX::Adv
