#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace VQX {

// Lets marks that share a place take turns: each layer fades through its active canvas groups, one at a time. The
// cycle follows the wall clock, so all marks on the screen change in step.
class FadeSwitchCanvasGroupController : public Component {
public:
    enum class EStep { None = -1, FadeIn, Stay, FadeOut };
    enum class EFadeEventType { None = -1, FadeInStart };
    using DelegateFadeEvent = std::function<void(EFadeEventType type)>;

    static constexpr int STAY_TIME_MSEC_DEFAULT = 2000;
    static constexpr int FADE_IN_MSEC_DEFAULT = 150;
    static constexpr int FADE_OUT_MSEC_DEFAULT = 150;

    // One mark of a layer.
    struct Handler {
        Ref<CanvasGroup> canvasGroup;
        DelegateFadeEvent fadeEventDelegate;
        int layerID = -1;
    };
    using HandlerPtr = std::shared_ptr<Handler>;

    // The object gets a canvas group if it has none. Nothing gives no handler.
    HandlerPtr AddCanvasGroup(int layerID, Ref<GameObject> mark, bool active, DelegateFadeEvent onFade = {});
    HandlerPtr AddCanvasGroup(int layerID, Ref<CanvasGroup> group, bool active, DelegateFadeEvent onFade = {});
    // A mark that stops taking turns is left opaque: hiding it is up to its owner.
    void SetActiveFade(const HandlerPtr& handler, bool active);
    // Makes even a single mark fade in and out.
    void SetOnceBlinkMode(int layerID, bool isMode);

    int OnePhaseTotalTimeMsec() const { return stayTimeMsec + fadeInTimeMsec + fadeOutTimeMsec; }

    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    struct FadeSwitchLayer {
        int layerID = -1;
        bool isOnceBlinkMode = false;
        // The active marks, in the order in which they joined.
        std::vector<HandlerPtr> ring;

        bool IsBlink() const { return ring.size() >= (isOnceBlinkMode ? 1 : 2); }
        void SetActiveHandler(const HandlerPtr& handler, bool active);
        HandlerPtr Show(int cycle, float alpha) const;
    };

    FadeSwitchLayer* FindLayer(int layerID);
    std::pair<EStep, float> StepAndAlphaAt(int position) const;

    int stayTimeMsec = STAY_TIME_MSEC_DEFAULT;
    int fadeInTimeMsec = FADE_IN_MSEC_DEFAULT;
    int fadeOutTimeMsec = FADE_OUT_MSEC_DEFAULT;
    std::vector<FadeSwitchLayer> layerlist;
    EStep beforeStep = EStep::None;
};

} // namespace VQX
