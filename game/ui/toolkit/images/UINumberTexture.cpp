/*
 * Splits a number into decimal digits and shows each as a picture on a child object. The list of
 * places is built once, in reverse child order, so that index 0 is the ones. Methods that use the
 * list call Awake first, so they work before creation has run.
 */
#include "game/ui/toolkit/images/UINumberTexture.h"

#include "game/ui/toolkit/images/ImageAssetController.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace VQX {

VQX_COMPONENT(UINumberTexture, "VQX.UINumberTexture");
VQX_COMPONENT(UINumberTextureSingle, "VQX.UINumberTextureSingle");

namespace {

constexpr int Base = 10;

int LargestNumberOf(int digits)
{
    // digits10 is the count of digits that always fit an int, 9 for one of 32 bits; ten nines
    // would overflow.
    if (digits > std::numeric_limits<int>::digits10)
        return std::numeric_limits<int>::max();
    int largest = 0;
    for (int digit = 0; digit < digits; ++digit)
        largest = largest * Base + (Base - 1);
    return largest;
}

} // namespace

void UINumberTexture::SetNum(int number, int digitSet, int minDigits)
{
    Awake();
    int rest = Clamp(number, 0, LargestNumberOf(GetGameObject()->ChildCount()));
    int index = 0;
    for (const Ref<ImageAssetController>& place : numberTexs) {
        // With 7, three places and minDigits 2, the ones show 7, the tens show 0 and the hundreds
        // are hidden. The lower bound of 1 keeps one digit for the number 0.
        const bool isShown = isZeroPadding || rest > 0 || index < std::max(minDigits, 1);
        // Sets follow each other in tens: digit 7 of set 2 is picture 27.
        place->SetImage(Base * digitSet + rest % Base);
        place->SetEnable(isShown);
        place->SetActive(isShown);
        rest /= Base;
        ++index;
    }
}

void UINumberTexture::SetColor(Color color)
{
    Awake();
    for (const Ref<ImageAssetController>& place : numberTexs)
        place->SetColor(color);
    if (const auto plus = Find<ImageAssetController>("../ImageText_Plus"))
        plus->SetColor(color);
}

void UINumberTexture::ExcludeImageAsset(Ref<ImageAssetController> place)
{
    // The list must be filled before the removal, or a later Awake would add the place again.
    Awake();
    std::erase(numberTexs, place);
}

void UINumberTexture::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isZeroPadding);
}

void UINumberTexture::OnCreate()
{
    Awake();
}

void UINumberTexture::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    const std::vector<Ref<GameObject>> places = GetGameObject()->Children();
    for (const Ref<GameObject>& place : places | std::views::reverse)
        numberTexs.push_back(place->GetOrAddComponent<ImageAssetController>());
}

void UINumberTextureSingle::SetNum(int number)
{
    const Ref<ImageAssetController> numberTex = GetGameObject()->GetOrAddComponent<ImageAssetController>();
    numberTex->SetImage(std::max(number, 0) % Base);
    numberTex->SetEnable(true);
}

} // namespace VQX
