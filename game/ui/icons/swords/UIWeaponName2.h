#pragma once

#include "game/ui/icons/swords/WeaponNamePanel.h"

namespace VQX {

// The head of a sword's details and of its reinforcement. With `limit`, the levels that only a limit break reaches
// show a full gauge.
class UIWeaponName2 : public WeaponNamePanel {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword, bool limit);
    void SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    // Each preview starts from the sword of the last `SetData`. `isProv` has no effect.
    void SetAddExp(int addExp, bool limit, bool isProv = false);

protected:
    void BindParts() override;

private:
    void ShowLevel(int level, int maxLevel) const;
    // `limitedExp` takes the place of the experience still needed, beside a full gauge.
    void ShowProgress(const Progress& progress, std::optional<int> limitedExp) const;

    Ref<TextEx> levelText;
    Ref<TextEx> maxLevelText;
    Ref<GameObject> plusSign;
    Ref<TextController> expCaption;
};

// The head of a sword's limit break.
class UIWeaponNameInLimitBreak : public WeaponNamePanel {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword);
    void SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    void SetAddExp(int addExp);

protected:
    void BindParts() override;

private:
    void ShowProgress(const Progress& progress) const;

    Ref<TextEx> levelText;
    Ref<TextEx> maxLevelText;
    Ref<TextController> expCaption;
    Ref<GameObject> levelUpMark;
    int oldLv = 1;
};

// The simpler head, without an icon.
class UIWeaponName : public WeaponNamePanel {
public:
    void SetData(const std::shared_ptr<UserWeaponData>& sword);
    void SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master);
    // With `isProv`, the preview goes on the gauge's second bar.
    void SetAddExp(int addExp, bool isProv);

protected:
    void BindParts() override;

private:
    void ShowLevel(int level) const;

    Ref<TextController> levelText;
    Ref<GameObject> levelUpMark;
    Ref<TextController> levelUpText;
};

} // namespace VQX
