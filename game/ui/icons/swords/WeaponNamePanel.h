#pragma once

#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

#include <optional>

namespace VQX {

// What the heads of a sword's screens share: its name, rarity and experience. A level is shown as the number of
// reinforcements, which is one less.
class WeaponNamePanel : public BoundView {
protected:
    // Where a total of experience puts the sword.
    struct Progress {
        int level = 1;
        int total = 0;
        int levelExp = 0; // the totals of this level and of the next
        int nextLevelExp = 0;
        bool isMax = false;

        int Remaining() const { return nextLevelExp - total; }
    };

    void BindPanel(std::string_view namePath, std::string_view levelCaptionPath);
    // These give the master row, or none when there is nothing to show. Only a sword is kept for previews.
    std::shared_ptr<MASTER_DATA_WEAPON> ShowSword(const std::shared_ptr<UserWeaponData>& sword);
    std::shared_ptr<MASTER_DATA_WEAPON> ShowMaster(const std::shared_ptr<MASTER_DATA_WEAPON>& master);

    Progress CurrentProgress() const;
    // None without a sword.
    std::optional<Progress> Preview(int addExp) const;

    void SetGauge(float ratio) const;
    // Between the thresholds of the sword's rarity.
    void SetGaugeToExp(int total) const;

    std::shared_ptr<UserWeaponData> itemData;
    Ref<GaugeController> expGauge;
    Ref<TextController> expText;

private:
    // With no experience yet.
    void ShowHead(const std::shared_ptr<MASTER_DATA_WEAPON>& master) const;

    Ref<TextController> nameText;
    MarkRow rarities;
    Ref<UIWeaponIcon2> icon;
};

} // namespace VQX
