#pragma once

#include "engine/base/Math.h"
#include "game/ui/icons/parts/BoundView.h"

#include <optional>

namespace VQX {

// The head of a support card's details: her name, level, limit breaks and experience. It also previews a reinforcement.
class UIDetailNameSupport : public BoundView {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& card);
    // Each preview starts from the card of the last `SetData`.
    void AddExp(int inAddExp, int inAddBaseUp);
    // Lights `count` marks, and `added` more that blink.
    void SetBaseUp(int count, int added);

protected:
    void BindParts() override;

private:
    struct BaseUpIcon {
        Ref<Animator> blink;
        Ref<CanvasGroup> canvasGroup;
        Ref<GameObject> litMark;
    };

    void ShowOwnExp() const;
    void PreviewGauge(int total, int reached, int cap) const;
    // With a next value, the number alternates with the difference.
    void ShowNumber(const char* name, int now, std::optional<int> next) const;

    Ref<TextController> nameText;
    Ref<RectTransformGroup> levelRow;
    Color textBaseColor = Color::White();
    std::vector<BaseUpIcon> baseUpList;
    Ref<GameObject> limitBreakEffect;
    Ref<GaugeController> expGauge;
    Ref<TextController> expText;
    std::shared_ptr<UserSupportCardData> supData;
};

} // namespace VQX
