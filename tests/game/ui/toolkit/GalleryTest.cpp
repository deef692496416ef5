/*
 * Shows the toolkit's widgets in a gallery scene and checks what they display and report. SetUp
 * opens the scene, and At fetches a widget by its path once it has appeared. One test fills the
 * widgets together and takes a picture; the others go through single widgets, either by scripted
 * taps or by tables of values with the expected fill or digits.
 */
#include "engine/canvas/Image.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/buttons/UIButtonProgress.h"
#include "game/ui/toolkit/buttons/UICommonButton.h"
#include "game/ui/toolkit/buttons/UILockButton.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/gauges/MultiGaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/RankingImage.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/pickers/ComboBox.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

class GalleryTest : public GameTest {
protected:
    void SetUp() override { ShowScene("ToolkitGallery"); }

    template <class T>
    Ref<T> At(std::string_view path)
    {
        // Waits for the object first, so a test may ask for a widget right after showing a scene.
        return Wait(path)->GetComponent<T>();
    }
};

TEST_F(GalleryTest, ShowsEveryWidgetFilled)
{
    At<UIButtonProgress>("Button_Progress")->SetValue("挑戦回数", 2, 5);
    // A default DateTime lies in the past, so the time left reads as ended and the button is
    // disabled, as checked below.
    At<UIButtonProgress>("Button_Progress")->SetTargetTime(DateTime(), false);
    At<UICommonButton>("CommonButton")->SetMoney("300");
    At<ComboBox>("ComboBox")->AddItems({"暁番", "宵番", "夜番", "明番", "非番"});
    At<GaugeController>("Values/Gauge")->SetRatio(0.4f);
    At<GaugeController>("Values/Gauge")->SetSubRatio(0.7f);
    At<MultiGaugeController>("MultiGauge")->InitValue(10000, 2500);
    At<MultiGaugeController>("MultiGauge")->SetValue(3750);
    At<UINumberTexture>("Number")->SetNum(4096);
    // The text shows the difference with its direction: 1350 - 1200 gives "↑150".
    At<TextController>("Text_Difference")->SetDiffernceParam(1200, 1350);
    for (const int place : {0, 1, 2, 3})
        RankingImage(Wait(fmt::format("Ranking_{}", place))).SetRank(place < 3 ? place + 1 : 128);

    const Ref<UIScrollSet> list = At<UIScrollSet>("List");
    list->SetBaseObject(list->Find("Viewport/Content/Row"), 5000);
    // Rows are filled when the list places them, so the callback is set before ResetObject.
    // Indices start at 0: position 2500 shows the text for 2501.
    list->callBackMoveObj = [](int index, Ref<GameObject> row) {
        row->GetComponent<ButtonController>()->SetText(fmt::format("第{}話", index + 1));
    };
    list->ResetObject();
    Util::SetUIScrollPosition(2500, list);

    Expect("List", "第2501話");
    Expect("TimeLeft", "終了");
    Expect("Text_Difference", "↑150");
    EXPECT_FALSE(At<ButtonController>("Button_Progress")->IsEnable());
    Tap("ComboButton");
    Shot("toolkit-gallery.png");
}

TEST_F(GalleryTest, DialogButtonsTakeTheirTextsLikeAnyOther)
{
    ShowScene("ThemeDialogs");
    for (const auto& [path, text] : {std::pair{"Img_Cmn_Window_White_000/ButtonView/Button_Yes", "出陣する"},
                                     std::pair{"Img_Cmn_Window_White_000/ButtonView/Button_No", "やめる"}}) {
        const Ref<ButtonController> button = At<ButtonController>(path);
        button->SetText(text);
        EXPECT_EQ(button->GetText(), text);
        Expect(path, text);
    }
}

TEST_F(GalleryTest, ComboBoxReportsOnlyAChangeAndCloses)
{
    const Ref<ComboBox> box = At<ComboBox>("ComboBox");
    std::vector<int> picked;
    box->EventSelectionChanged.Subscribe([&](ComboBox&, int index) { picked.push_back(index); });
    box->AddItems({"暁番", "宵番", "夜番"});

    // Items count from 0, so "Item 2" is the third one added. Picking it again closes the box but
    // raises no second event.
    Play("tap ComboButton\ntap \"Item 2\"\ntap ComboButton\ntap \"Item 2\"");

    EXPECT_EQ(picked, std::vector{2});
    EXPECT_FALSE(box->IsOpen());
    Expect("ComboButton", "夜番");
}

TEST_F(GalleryTest, LockButtonFlipsAtEachTap)
{
    std::vector<bool> states;
    At<UILockButton>("Button_Lock")->SetChangeCallBack([&](bool isLocked) { states.push_back(isLocked); });
    Play("tap Button_Lock\ntap Button_Lock");
    // The callback gets the new state, and the button starts out unlocked.
    EXPECT_EQ(states, (std::vector{true, false}));
}

// The front slider is the bar being emptied, the back one the full bar beneath it. With 2500 per
// bar, 3750 is one full bar plus 1250, so front 0.5 and back 1. An exact 2500 counts as a full
// last bar, not as an empty one above another. With 0 per bar the maximum makes a single bar, 250
// / 1000 = 0.25, and a maximum of 0 gives empty bars.
TEST_F(GalleryTest, StackedGaugeCutsTheValueIntoBars)
{
    struct Case {
        int maximum, perBar, value;
        float front, back;
    };
    const Ref<MultiGaugeController> gauge = At<MultiGaugeController>("MultiGauge");
    for (const Case& shown : {Case{10000, 2500, 10000, 1, 1},
                              {10000, 2500, 3750, 0.5f, 1},
                              {10000, 2500, 2500, 1, 0},
                              {10000, 2500, 0, 0, 0},
                              {1000, 0, 250, 0.25f, 0},
                              {0, 100, 0, 0, 0}}) {
        gauge->InitValue(shown.maximum, shown.perBar);
        gauge->SetValue(shown.value);
        EXPECT_EQ(gauge->Find<Image>("sliderFront")->FillAmount(), shown.front) << shown.value;
        EXPECT_EQ(gauge->Find<Image>("sliderBack")->FillAmount(), shown.back) << shown.value;
    }
}

// The number has five places. Padding shows them all, while minDigits shows at least that many, so
// 7 with 3 becomes "__007". Values too large stop at 99999, negative ones show 0, and a single 0
// remains even when minDigits is 0.
TEST_F(GalleryTest, NumberShowsItsDigitsAndHidesTheLeadingPlaces)
{
    const Ref<UINumberTexture> number = At<UINumberTexture>("Number");
    // A hidden place as "_", from the left.
    const auto shown = [&number] {
        std::string digits;
        for (const Ref<GameObject>& place : number->GetGameObject()->Children()) {
            // The index of the image in use is the digit itself.
            const int digit = place->GetComponent<ImageAssetController>()->UseImageAssetIndex();
            digits += place->IsActiveSelf() ? static_cast<char>('0' + digit) : '_';
        }
        return digits;
    };
    struct Case {
        int value, minDigits;
        bool pads;
        const char* digits;
    };
    for (const Case& shownAs : {Case{7, 1, false, "____7"},
                                {7, 3, false, "__007"},
                                {7, 1, true, "00007"},
                                {40312, 1, false, "40312"},
                                {123456, 1, false, "99999"},
                                {0, 0, false, "____0"},
                                {-5, 1, false, "____0"}}) {
        number->SetZeroPadding(shownAs.pads);
        number->SetNum(shownAs.value, 0, shownAs.minDigits);
        EXPECT_EQ(shown(), shownAs.digits) << shownAs.value;
    }
}

TEST_F(GalleryTest, GaugeShowsTheWayToTheNextThreshold)
{
    const Ref<GaugeController> gauge = At<GaugeController>("Values/Gauge");
    gauge->SetRangeList({0, 100, 250, 450});
    // The ratio runs from the threshold reached to the next: 300 lies between 250 and 450, so 50 /
    // 200 = 0.25. Exactly 100 starts the next stretch at 0, and from the last threshold on the
    // gauge stays full.
    for (const auto& [value, ratio] : {std::pair{50.0f, 0.5f}, {100, 0}, {300, 0.25f}, {450, 1}, {600, 1}})
        EXPECT_EQ(gauge->SetRatioEx(value), ratio);

    gauge->SetRatioWithAnim(0.2f, 0.8f, 0.5f);
    Sleep(1);
    EXPECT_NEAR(gauge->Slider()->FillAmount(), 0.5f, 0.02f);
}

} // namespace
} // namespace VQX::Testing
