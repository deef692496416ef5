#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <string>

namespace VQX {
class OstrelAvatarParam;
}

namespace VQX::Battle {

class BattleData;
class BattleResidentResource;
class BattleSoundParam;

// What the show keeps beside the hand-over record: the registry of the battle's assets (`BattleResourceLoader`) and
// the resident asset that stays from the login on. The record is the battle's data and knows nothing of loading; it
// makes its assets with itself, through the maker that the presentation installs, and tells them the moments that
// concern them.
class HandOverAssets {
public:
    virtual ~HandOverAssets() = default;

    // A battle that is no retry starts: the registry forgets what it had registered and loaded.
    virtual void ForgetRegistrations() = 0;
    // The set-up has ended: every asset that the record names is registered.
    virtual void RegisterFrom(const BattleData& battle) = 0;

    virtual Task LoadResident(bool isReload) = 0;
    virtual void CleanupResident() = 0;
    // None while it is not loaded, and so is what comes from it.
    virtual const Asset<BattleResidentResource>& Resident() const = 0;
    virtual Asset<BattleSoundParam> ResidentSoundParam() const = 0;
    virtual Asset<OstrelAvatarParam> ResidentAvatarParam() const = 0;
    // The season event whose voices a battle on that date hears; empty without the resident sound parameters.
    virtual std::string SeasonEventOn(const std::string& date) const = 0;
};

using HandOverAssetsMaker = std::function<std::unique_ptr<HandOverAssets>()>;
// Without a maker (the rules on their own) a record has no assets: it loads and registers nothing.
void InstallHandOverAssets(HandOverAssetsMaker make);
std::unique_ptr<HandOverAssets> MakeHandOverAssets();

} // namespace VQX::Battle
