#pragma once

#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// The balloon on a tab or button that tells of rewards or news. It is hidden while it has nothing to say.
class UINoticeBalloonItem : public BoundView {
public:
    static constexpr const char* ANIM_TRRIGER_IN = "CMN_NOTICE_BALLOON_IN";
    static constexpr const char* ANIM_TRRIGER_OUT = "CMN_NOTICE_BALLOON_OUT";
    static constexpr int MAX_COUNT = 99;

    void SetCount(int count);
    void SetText(const std::string& text);

protected:
    void BindParts() override;

private:
    Ref<TextController> label;
};

} // namespace VQX
