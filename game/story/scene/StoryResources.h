#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX::Adv {

class CScriptAnalizerData;

// The bundles and sound banks that one run of a story has loaded. A load that fails offers a retry; when the player
// declines, it has failed for good and nothing more is loaded.
class StoryResources {
public:
    Task LoadScript(std::string scriptID, Outcome<std::string> text);
    // The common bank, and all that the script names. Its voice banks join the script's list.
    Task LoadAssetsOf(CScriptAnalizerData* script);
    bool HasFailed() const { return hasFailed; }

    void ReleaseAll();
    // For a tutorial, whose sounds play on over the screen below it.
    void ReleaseAllButScriptBanks();

private:
    Task LoadBundle(std::string bundleName);
    Task RegisterBank(std::string bankName);
    void ReleaseBundles();

    std::vector<std::string> resourceList;
    std::vector<std::string> soundBankList;
    bool hasFailed = false;
};

} // namespace VQX::Adv
