/*
 * Looks up the parts of the loaded story scene once and keeps references to them in a StoryStage,
 * so that later code need not search by path. SetUp first puts the canvases in order, then three
 * binding steps fill the stage, and last the buttons are shown or hidden. Windows, buttons and
 * images are found by layer and path, while the managers are added as components to the owner's
 * object. The two remaining methods only switch objects that SetUp has bound, so they need a stage
 * that came from it.
 */
#include "game/story/scene/StoryStage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/story/scene/AdventureBG.h"
#include "game/story/scene/AdventureBucManager.h"
#include "game/story/scene/AdventureEffectManager.h"
#include "game/story/scene/AdventureFadeManager.h"
#include "game/story/scene/AdventureImageManager.h"
#include "game/story/scene/AdventureLogWindow.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/story/scene/AdventureRootManager.h"
#include "game/story/scene/AdventureSelectWindow.h"
#include "game/story/scene/AdventureUIFilter.h"
#include "game/story/scene/StoryLayers.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Adv {
namespace {

using enum StoryLayer;

constexpr int TutorialOrderRaise = 4000;

// The raise is added to the order that the canvas already has: 10 with a raise of 4000 becomes
// 4010, and a second call would add it again.
void PutOnUICamera(StoryLayer layer, int orderRaise)
{
    const Ref<Canvas> canvas = FindLayer(layer)->GetComponent<Canvas>();
    SetCanvasOrder(canvas, canvas->SortingOrder() + orderRaise);
}

void BindPictures(StoryStage& stage)
{
    const Ref<GameObject> host = stage.owner->GetGameObject();
    stage.mBG = AttachTo<AdventureBG>(BGLayer, "Root/BG");
    stage.mBucManager = host->AddComponent<AdventureBucManager>();
    stage.mAdvImageManager = host->AddComponent<AdventureImageManager>();
    stage.mAdvFadeManager = host->AddComponent<AdventureFadeManager>();
    stage.mAdvEffectManager = host->AddComponent<AdventureEffectManager>();
    stage.mAdvRootManager = host->AddComponent<AdventureRootManager>();
}

void BindControls(StoryStage& stage)
{
    stage.mMsgWindow = AttachTo<AdventureMessageWindow>(SystemLayer, "MsgWindow");
    stage.mSelectWindow = AttachTo<AdventureSelectWindow>(SystemLayer, "SelectWindow");
    stage.mLogWindow = AttachTo<AdventureLogWindow>(AbsoluteLayer, "LogWindow");
    stage.mLogWindow->SetUp();

    const Ref<GameObject> system = FindLayer(SystemLayer);
    stage.mTouchButton = system->Find<ButtonController>("TouchButton");
    stage.mSkipButton = system->Find<ButtonController>("SkipButton");
    stage.mAutoButton = system->Find<ButtonController>("AutoButton");
    stage.mSkipImage_GO = system->Find("SkipImage");
    // Uses mSkipImage_GO, so it has to come after the lookup above.
    stage.HideFastForwardMark();
}

void BindTutorialOverlay(StoryStage& stage)
{
    stage.mAdvUIFilter = AttachTo<AdventureUIFilter>(BGLayer, "UIFilter");
    stage.mBgFilterCanvasRect = FindLayer(BGLayer)->GetComponent<RectTransform>();
    stage.mTutorialImageFrameGO = FindLayer(FieldLayer)->Find("Asset_Tutorial");
    stage.mTutorialImageFrameText = FindLayer(FieldLayer)->Find<TextController>("Asset_Tutorial/Image_TextBase/Text00");
    // The frame may be absent from the scene. The dark cover below is used unchecked, so every
    // story scene must have it.
    if (stage.mTutorialImageFrameGO)
        stage.mTutorialImageFrameGO->SetActive(false);
    stage.mtutorialSkip_DarkCover = FindLayer(AbsoluteLayer)->Find<Image>("DarkCover");
    stage.mtutorialSkip_DarkCover->SetActive(false);
}

} // namespace

StoryStage StoryStage::SetUp(Ref<Component> owner, bool isTutorial)
{
    PutOnUICamera(AbsoluteLayer, 0);
    // These three layers rise by the same amount and so keep their order among themselves.
    // AbsoluteLayer, which holds the log window and the dark cover, keeps its own order even in a
    // tutorial.
    for (const StoryLayer layer : {SystemLayer, FieldLayer, BGLayer})
        PutOnUICamera(layer, isTutorial ? TutorialOrderRaise : 0);

    StoryStage stage{.owner = owner};
    BindPictures(stage);
    BindControls(stage);
    BindTutorialOverlay(stage);
    // Set in both cases, so the result does not depend on the state in which the scene was loaded.
    stage.mSkipButton->SetActive(!isTutorial);
    stage.mAutoButton->SetActive(!isTutorial);
    stage.mMsgWindow->LogButton()->SetActive(!isTutorial);
    return stage;
}

void StoryStage::HideFastForwardMark() const
{
    mSkipImage_GO->SetActive(false);
}

void StoryStage::SkipAndAuto_NotExecutable() const
{
    mSkipButton->SetActive(false);
    mAutoButton->SetActive(false);
    mtutorialSkip_DarkCover->SetActive(true);
}

} // namespace VQX::Adv
