#include "game/resources/sound/SoundSets.h"

#include "engine/base/Outcome.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using namespace SoundDefine;

struct SetBank {
    std::string bundleName;
    std::string bankName;
    bool isStreamed;
};

std::vector<SetBank> BanksOfSet(bool isLocal)
{
    std::vector<SetBank> banks;
    if (isLocal) {
        for (const char* bankName : BGM_LOCAL_BANK_NAMES)
            banks.push_back({"", bankName, true});
    } else {
        for (const std::string& bundleName : AssetBundleManager::GetBGMAssetBundleNames())
            banks.push_back({bundleName, CreateBankNameFromBundleName(bundleName), true});
    }
    banks.push_back({SE_CMN_UI_BUNDLE_NAME, SE_CMN_UI_BANK_NAME, false});
    banks.push_back({SE_CMN_SYS_BUNDLE_NAME, SE_CMN_SYS_BANK_NAME, false});
    return banks;
}

ContactResult MissingAsset()
{
    return {.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Asset};
}

Task RegisterLocalBank(SetBank bank, Outcome<ContactResult> result)
{
    const auto operation = SoundManager::RegisterBankInStreamingAsset(bank.bankName, bank.isStreamed);
    co_await operation;
    if (operation && operation.IsError())
        result.Set(MissingAsset());
}

bool IsGivenUp(const ContactResult& result)
{
    return result.IsError() &&
           (result.errorAction == VQXErrorAction::ReturnTitle || result.errorAction == VQXErrorAction::ApplicationQuit);
}

} // namespace

Task ChangeSoundReference(bool isLocal, DelegateContactEnd endCallback)
{
    if (isLocal)
        co_await SoundManager::RegisterAcf(LOCAL_ACF_FILE_NAME);
    else
        co_await SoundManager::RegisterAcfFromAssetBundle(MAIN_ACF_BUNDLE_NAME, MAIN_ACF_FILE_NAME);
    ConfigData().ApplyVolumes();

    ContactResult outcome =
        SoundManager::Instanse() && !SoundManager::IsRegisteredAcf() ? MissingAsset() : ContactResult();
    for (const SetBank& bank : BanksOfSet(isLocal)) {
        const Outcome<ContactResult> result;
        if (isLocal)
            co_await RegisterLocalBank(bank, result);
        else
            co_await SoundManager::RegisterBankAssetBundle(bank.bundleName, bank.bankName, bank.isStreamed, true,
                                                           result.Setter());
        if (result && (!outcome.IsError() || IsGivenUp(*result)))
            outcome = *result;
        if (IsGivenUp(outcome))
            break;
    }
    if (endCallback)
        endCallback(outcome);
}

} // namespace VQX::GameManager
