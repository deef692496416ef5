#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Adv {

class AdventureBG;
class AdventureBucManager;
class AdventureEffectManager;
class AdventureFadeManager;
class AdventureImageManager;
class AdventureLogWindow;
class AdventureMessageWindow;
class AdventureRootManager;
class AdventureSelectWindow;
class AdventureUIFilter;

// The parts of the story scene, as the root and the commands reach them.
struct StoryStage {
    // Binds the loaded scene, and gives `owner`'s object the managers. A tutorial's stage lies over the menus and has
    // no skip, auto or backlog button.
    static StoryStage SetUp(Ref<Component> owner, bool isTutorial);

    void HideFastForwardMark() const;
    // Clears the screen for the name entry of a player who skips the tutorial.
    void SkipAndAuto_NotExecutable() const;

    // Hosts the commands' tasks, so that they end with the story.
    Ref<Component> owner;

    Ref<AdventureBG> mBG;
    Ref<AdventureBucManager> mBucManager;
    Ref<AdventureImageManager> mAdvImageManager;
    Ref<AdventureEffectManager> mAdvEffectManager;
    Ref<AdventureFadeManager> mAdvFadeManager;
    Ref<AdventureRootManager> mAdvRootManager;

    Ref<AdventureMessageWindow> mMsgWindow;
    Ref<AdventureSelectWindow> mSelectWindow;
    Ref<AdventureLogWindow> mLogWindow;

    // As large as the screen.
    Ref<ButtonController> mTouchButton;
    Ref<ButtonController> mSkipButton;
    Ref<ButtonController> mAutoButton;
    // The fast-forward mark.
    Ref<GameObject> mSkipImage_GO;

    Ref<AdventureUIFilter> mAdvUIFilter;
    // The space in which the filter's hole is given.
    Ref<RectTransform> mBgFilterCanvasRect;
    Ref<GameObject> mTutorialImageFrameGO;
    Ref<TextController> mTutorialImageFrameText;
    Ref<Image> mtutorialSkip_DarkCover;
};

} // namespace VQX::Adv
