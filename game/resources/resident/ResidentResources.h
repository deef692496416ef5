#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/resources/resident/JumpMenuParam.h"

namespace Engine {
class Template;
}

namespace VQX::Battle {
enum class EBtlEffectType;
struct SEDParam;
} // namespace VQX::Battle

namespace VQX::ResourceUtil {
class ResourceLoader;
}

namespace VQX::UIDefine {
enum class EIconType;
}

// The two sets of resources that any screen may need at any time. The local one is built in and stays for the whole
// run; the other comes from a bundle, from the login until the return to the title.
namespace VQX::GameManager {

Task LoadLocalResidentResource();
// The callback gets success, or the error with the player's answer to its dialog.
Task LoadAssetBundleResidentResource(DelegateContactEnd endCallback = {});
Task UnloadAssetBundleResidentResource();
bool IsLoadResidentResourceAssetBandle();

// The battle's resident assets come and go with the bundle's. The battle lies above the resources, so it installs
// these as the library loads.
struct BattleResidentSteps {
    Task (*load)() = nullptr;
    void (*cleanup)() = nullptr;
};
void InstallBattleResidentSteps(BattleResidentSteps steps);

const ResourceUtil::ResourceLoader& LocalResourceLoader();
const ResourceUtil::ResourceLoader& AssetBundleResourceLoader();

// These give nothing while the bundle set is not loaded.
const Battle::SEDParam* GetSkillEffectDetail(Battle::EBtlEffectType inEffectType);
Asset<Template> GetIconTemplate(UIDefine::EIconType inIconType);
int GetJumpMenuOrderNum();
// `None` outside the list.
JumpMenuParam::JumpMenu GetJumpMenuOrder(int index);

// Makes the one ImageAssetMaterialManager below the hub, and destroys it.
void EnableImageAssetMaterialManager();
void DisableImageAssetMaterialManager();

} // namespace VQX::GameManager
