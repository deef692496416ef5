#include "game/resources/sound/SoundSets.h"

#include "engine/base/Outcome.h"
#include "engine/base/ScopeExit.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>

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

bool IsGivenUp(const ContactResult& result)
{
    return result.IsError() &&
           (result.errorAction == VQXErrorAction::ReturnTitle || result.errorAction == VQXErrorAction::ApplicationQuit);
}

// The first failure is told, unless the player gives up on a later one.
void Merge(const Outcome<ContactResult>& outcome, const ContactResult& result)
{
    if (!outcome || !outcome->IsError() || IsGivenUp(result))
        outcome.Set(result);
}

// The banks of a set do not depend on each other, so they load side by side: the wait is the slowest bank's rather
// than the sum of them all. The application's own are added to the list in the set's order all the same.
Task RegisterLocalBanks(std::vector<SetBank> banks, Outcome<ContactResult> outcome)
{
    std::vector<SoundManager::DataBankOperation> operations;
    for (const SetBank& bank : banks)
        operations.push_back(SoundManager::RegisterBankInStreamingAsset(bank.bankName, bank.isStreamed));
    co_await WaitUntil([&] { return std::ranges::all_of(operations, &SoundManager::DataBankOperation::IsDone); });
    for (const SoundManager::DataBankOperation& operation : operations)
        Merge(outcome, operation && operation.IsError() ? MissingAsset() : ContactResult());
}

// Each bank has a task of its own; they end with this one, so that a set switched away from adds no late bank.
Task RegisterBundleBanks(std::vector<SetBank> banks, Outcome<ContactResult> outcome)
{
    std::vector<Outcome<ContactResult>> results(banks.size());
    std::vector<TaskHandle> registrations;
    const ScopeExit stopLeftovers([&registrations] {
        for (const TaskHandle& registration : registrations)
            registration.Stop();
    });
    for (size_t index = 0; index < banks.size(); ++index)
        registrations.push_back(StartTask(SoundManager::RegisterBankAssetBundle(
            banks[index].bundleName, banks[index].bankName, banks[index].isStreamed, true, results[index].Setter())));
    for (const TaskHandle& registration : registrations)
        co_await Wait(registration);
    for (const Outcome<ContactResult>& result : results)
        Merge(outcome, result.ValueOr({}));
}

} // namespace

Task ChangeSoundReference(bool isLocal, DelegateContactEnd endCallback)
{
    if (isLocal)
        co_await SoundManager::RegisterAcf(LOCAL_ACF_FILE_NAME);
    else
        co_await SoundManager::RegisterAcfFromAssetBundle(MAIN_ACF_BUNDLE_NAME, MAIN_ACF_FILE_NAME);
    ConfigData().ApplyVolumes();

    const Outcome<ContactResult> outcome;
    if (SoundManager::Instanse() && !SoundManager::IsRegisteredAcf())
        outcome.Set(MissingAsset());
    if (isLocal)
        co_await RegisterLocalBanks(BanksOfSet(isLocal), outcome);
    else
        co_await RegisterBundleBanks(BanksOfSet(isLocal), outcome);
    if (endCallback)
        endCallback(outcome.ValueOr({}));
}

} // namespace VQX::GameManager
