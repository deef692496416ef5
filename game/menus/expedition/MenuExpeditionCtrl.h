#pragma once

#include "engine/base/Outcome.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX {
class TextController;
}

namespace VQX::Menu {

// The expedition menu's host. It fetches, in order, what every expedition screen reads (the player's support cards,
// the teams and the areas open now), keeps the areas, and then shows its one sub-screen, the top screen. The menu
// cannot open without the server: any failed fetch returns to the title. It owns the sound bank of the expedition
// screens and the voice banks that their windows load.
class MenuExpeditionCtrl : public MenuHierarchyCtrl {
public:
    enum class EStrengthenMenuHierarchy { None = -1, Top, Team, Formation };

    // The great-success label of a team row: lit for a full team of one school.
    struct BonusInfo {
        BonusInfo() = default;
        explicit BonusInfo(Ref<GameObject> row);
        void SetBonus(bool hasBonus) const;

        Ref<GameObject> topGO;
        Ref<TextController> textBonus;
        Ref<TextController> textNoBonus;
        Ref<GameObject> imageBonus; // the label's ground, where the row has one
    };

    static std::string CreateBankName(const std::string& characterId) { return characterId + "_EXPEDITION"; }
    static std::string GetVoiceCueName(const std::string& characterId, int line);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Refetches the player's teams; the result goes to the callback when there is one.
    Task UpdateExpeditionTeam(DelegateContactEnd callback);
    // Refetches the areas; a failure keeps those there were.
    Task UpdateExpeditionPoint(DelegateContactEnd callback);

    // Loads a voice bank once; one that fails is still listed, so that it is let go with the others.
    Task LoadVoice(std::string bankName);
    void UnloadVoice(const std::string& bankName);
    void UnloadVoiceAll();

    std::shared_ptr<ExpeditionPoint> expeditionPoint; // the areas open now; none before the first fetch

protected:
    void OnCreate() override;

private:
    Task FetchAll(Outcome<ContactResult> result);
    static void ReleaseBank(const std::string& bankName);

    std::vector<std::string> voiceBankNameList;
    bool isSEBankRegistered = false;
};

} // namespace VQX::Menu
