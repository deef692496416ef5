/*
 * Steps the picture widgets and the shared picture helpers frame by frame and checks what is on
 * screen and which bundles are still held. The typed tests run alike for both widget classes: a
 * load is asked for by bundle name and image ID, frames are stepped until it ends, and then the
 * sprite's name and the bundle's operation are looked at. The later tests need no typed fixture;
 * they cover picking from a list, blinking, the pool that lends loaded pictures and the manager
 * that counts loans of a material.
 */
#include "engine/base/Outcome.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageAssetMaterialManager.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/images/ResourceImagePool.h"
#include "tests/support/game/ResidentTest.h"

#include <map>

namespace VQX {
namespace {

constexpr auto Icon = UIDefine::EUnitCardImageType::Icon;
constexpr const char* CardA = "CARD_0001_01";
constexpr const char* CardB = "CARD_0002_01";

// A bundle counts as held while the manager has an operation under its name, so a null operation
// is what the tests take as given back.
bool IsBundleHeld(const char* card)
{
    return AssetBundleManager::GetAssetBundleOperation(UIDefine::CreateUnitCardBundleName(Icon, card)) != nullptr;
}

// Its base depends on nothing but the fixture is a template, so the typed tests must reach its
// members through this->.
template <class Widget>
class ImageWidgetTest : public Testing::ResidentTest {
protected:
    void Load(const char* card)
    {
        widget->LoadImage(UIDefine::CreateUnitCardBundleName(Icon, card), UIDefine::CreateUnitCardImageID(Icon, card));
    }

    // Gives the shown picture's name, or an empty text where there is no sprite, so that a missing
    // picture can be compared like a found one.
    std::string ShownOnceLoaded()
    {
        StepUntil([this] { return !widget->IsLoading(); });
        // One more frame, so that what the widget does after the load's end is done before its
        // sprite is read.
        Step();
        return widget->ActiveMainSprite() ? widget->ActiveMainSprite()->Name() : "";
    }

    // Must stay declared before the widget: members are initialised in this order, and the widget
    // is added to this image's object.
    Ref<Image> image = GameObject::Create("Picture")->AddComponent<Image>();
    Ref<Widget> widget = image->GetGameObject()->template AddComponent<Widget>();
};

using Widgets = testing::Types<ImageAssetController, ImageController>;
// The empty last argument keeps the default type names, and spares the variadic macro a warning
// about having no argument.
TYPED_TEST_SUITE(ImageWidgetTest, Widgets, );

// The second request comes with no frame between, while the first load is still running. The image
// goes off at the request itself and comes on again with the picture, and the overtaken card's
// bundle must not stay held.
TYPED_TEST(ImageWidgetTest, LatestRequestWinsAndTheOtherBundleGoesBack)
{
    this->Load(CardA);
    EXPECT_FALSE(this->image->IsEnabled());
    this->Load(CardB);
    EXPECT_EQ(this->ShownOnceLoaded(), UIDefine::CreateUnitCardImageID(Icon, CardB));
    EXPECT_TRUE(this->image->IsEnabled());
    EXPECT_FALSE(IsBundleHeld(CardA));
}

// A is loading, B waits behind it, and then A is asked for again. Were B still waiting, it would
// be loaded after A and be the picture seen at the end.
TYPED_TEST(ImageWidgetTest, AskingForTheRunningLoadDropsTheDeferredOne)
{
    for (const char* card : {CardA, CardB, CardA})
        this->Load(card);
    EXPECT_EQ(this->ShownOnceLoaded(), UIDefine::CreateUnitCardImageID(Icon, CardA));
}

TYPED_TEST(ImageWidgetTest, DestroyedInMidLoadItStillGivesTheBundleBack)
{
    this->Load(CardA);
    this->image->GetGameObject()->DestroyNow();
    // The widget is gone and cannot be asked whether it is loading, so a fixed second is given for
    // the load to end and the bundle to be released.
    this->StepSeconds(1);
    EXPECT_FALSE(IsBundleHeld(CardA));
}

// A screen's task, older than the load's, waiting for its picture.
template <class Widget>
Task LoadAndNoteFrame(Ref<Widget> widget, const char* card, GameManager::Pace pace, Outcome<std::int64_t> frame)
{
    widget->SetLoadPace(pace);
    widget->LoadImage(UIDefine::CreateUnitCardBundleName(Icon, card), UIDefine::CreateUnitCardImageID(Icon, card));
    // At once, the task is resumed by the widget's own wait; otherwise it looks at IsLoading for
    // itself.
    if (pace == GameManager::Pace::AtOnce)
        co_await ImageWidget::AwaitLoaded(widget);
    else
        co_await WaitWhile([widget] { return widget->IsLoading(); });
    // The outcome came by value and the test reads its own copy, so the two must share one result.
    // The widget is not touched after the wait, since it may have been destroyed by then.
    frame.Set(Time::FrameCount());
}

// Taken at once, the picture is shown in the frame that its bundle's load ends; looked for, two frames later: the
// load's task and then the waiter each go on in the next frame.
TYPED_TEST(ImageWidgetTest, AWaiterAtOnceGoesOnWithThePictureInTheFrameThatItsLoadEnds)
{
    std::map<GameManager::Pace, std::int64_t> framesTaken;
    // Each pace takes a different card, so that the second load is a real one and not of the
    // picture already shown.
    for (const auto& [pace, card] :
         {std::pair{GameManager::Pace::AtOnce, CardA}, {GameManager::Pace::NextLook, CardB}}) {
        const Outcome<std::int64_t> goneOn;
        const std::int64_t start = Time::FrameCount();
        GameManager::StartTask(LoadAndNoteFrame(this->widget, card, pace, goneOn));
        ASSERT_TRUE(this->StepUntil([&] { return goneOn.IsDone(); }));
        EXPECT_EQ(this->widget->ActiveMainSprite()->Name(), UIDefine::CreateUnitCardImageID(Icon, card));
        framesTaken[pace] = *goneOn - start;
    }
    // Compares two separate loads, so it counts on both bundles taking equally many frames: 3
    // frames at once would mean 5 when looked for.
    EXPECT_EQ(framesTaken[GameManager::Pace::AtOnce] + 2, framesTaken[GameManager::Pace::NextLook]);

    const Outcome<std::int64_t> shownAlready;
    const std::int64_t before = Time::FrameCount();
    GameManager::StartTask(LoadAndNoteFrame(this->widget, CardB, GameManager::Pace::AtOnce, shownAlready));
    // Card B is on show from the loop above, so the task runs to its end inside StartTask. No
    // frame is stepped here: had it waited at all, the outcome would be unset and give -1.
    EXPECT_EQ(shownAlready.ValueOr(-1), before);
}

// A waiter left behind by a destroyed widget would keep its task, and the screen that runs it,
// waiting for good.
TYPED_TEST(ImageWidgetTest, AWaiterForAWidgetDestroyedInMidLoadGoesOn)
{
    const Outcome<std::int64_t> goneOn;
    GameManager::StartTask(LoadAndNoteFrame(this->widget, CardA, GameManager::Pace::AtOnce, goneOn));
    this->image->GetGameObject()->DestroyNow();
    EXPECT_TRUE(this->StepUntil([&] { return goneOn.IsDone(); }));
}

TYPED_TEST(ImageWidgetTest, MissingPictureDrawsNothing)
{
    this->Load("CARD_9999_99");
    EXPECT_EQ(this->ShownOnceLoaded(), "");
    // Without a sprite an image could still draw a plain rectangle, so the mesh itself must be
    // empty.
    EXPECT_TRUE(this->image->Mesh().vertices.empty());
}

using SharedImagesTest = Testing::ResidentTest;

TEST_F(SharedImagesTest, AListIndexOutsideTheListShowsNothingAndABlinkHidesAThird)
{
    const Ref<Image> image = GameObject::Create("Picture")->AddComponent<Image>();
    const Ref<ImageAssetController> widget = image->GetGameObject()->AddComponent<ImageAssetController>();
    for (const int rarity : {1, 2, 3})
        widget->AddImageAsset(GameManager::GetUnitIconBaseImage(rarity));
    // The list holds three pictures, at 0 to 2, so 5 is outside it and leaves the index at -1.
    widget->SetImage(5);
    EXPECT_EQ(widget->UseImageAssetIndex(), -1);

    widget->SetImgAssetSwitch(2);
    widget->SetBlink(true);
    const DateTime midnight = *DateTime::Parse("2026-01-15 00:00:00");
    // The samples fit a cycle of 1.5 seconds with its last third hidden: 1200 falls in the hidden
    // part of the first cycle, 1600 is 100 into the second, and 2600 is 1100 into it.
    for (const auto& [millisecond, isShown] : {std::pair{200, true}, {1200, false}, {1600, true}, {2600, false}}) {
        // The blink follows the wall clock, so the clock is set for each sample rather than
        // stepped towards it.
        WallClock::Fix(midnight.AddMilliseconds(millisecond));
        Step();
        // Blinking turns the image off and leaves the choice of picture as it was.
        EXPECT_EQ(widget->UseImageAssetIndex(), 2);
        EXPECT_EQ(image->IsEnabled(), isShown) << millisecond;
    }
}

TEST_F(SharedImagesTest, PoolLoadsAPictureOnceAndKeepsNoBundle)
{
    const Ref<ResourceImagePool> pool = GameObject::Create("Pool")->AddComponent<ResourceImagePool>();
    std::vector<Asset<ResourceImage>> rented;
    // Two requests for one card, the second made while the first is under way, and one for a card
    // that does not exist.
    for (const char* card : {CardA, CardA, "CARD_9999_99"})
        GameManager::StartTask(
            pool->RentRegistryUnit(card, [&rented](Asset<ResourceImage> image) { rented.push_back(image); }));
    EXPECT_GT(pool->NowDownloadRequestCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return pool->NowDownloadRequestCount() == 0; }));
    // Further frames after the last request has ended, so that a late or surplus callback would be
    // counted below.
    Step(3);

    // Both requests for the card are answered, with the same asset; the missing card's callback is
    // not called.
    ASSERT_EQ(rented.size(), 2u);
    EXPECT_TRUE(rented[0] && rented[0] == rented[1]);
    EXPECT_FALSE(IsBundleHeld(CardA));
    pool->UnRegisterResourceImageAll();
    // The rented handle does not keep the picture alive: once the pool lets go, it reads as empty.
    EXPECT_FALSE(rented[0]);
}

// Lending the same pair twice gives one item with two loans. The first repayment leaves its
// material in place and the second destroys it, while the item itself can still be read. An
// unknown name lends nothing.
TEST_F(SharedImagesTest, LentMaterialLastsUntilItsLastLoanIsBack)
{
    // Comes first, so that there is a manager for Instance to give.
    GameManager::EnableImageAssetMaterialManager();
    const Ref<ImageAssetMaterialManager> manager = ImageAssetMaterialManager::Instance();
    const auto item = manager->LendMaterial("face", "alpha_mask");
    ASSERT_TRUE(item);
    EXPECT_EQ(manager->LendMaterial("face", "alpha_mask"), item);
    EXPECT_FALSE(manager->LendMaterial("face", "unknown"));
    manager->RepaymentMaterial(item);
    EXPECT_TRUE(item->matInstance);
    manager->RepaymentMaterial(item);
    EXPECT_FALSE(item->matInstance);
}

} // namespace
} // namespace VQX
