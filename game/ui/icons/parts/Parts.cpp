/*
 * Finds the children of a view and changes them, with null checks so that a view can lack a part
 * and still fill the rest. The lookups return null for a missing part, and Show and the image
 * helpers accept that null. Menu texts come from the menu scene's instance, which may not exist.
 */
#include "game/ui/icons/parts/Parts.h"

#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX {

namespace Parts {

Ref<GameObject> FindPart(const ObjectQueries& from, std::string_view path)
{
    const Ref<GameObject> part = from.Find(path);
    if (!part)
        Log::Error("not exist child.{0}", path);
    return part;
}

Ref<GameObject> FindHidden(const ObjectQueries& from, std::string_view path, Part part)
{
    // An optional part is looked up without a log entry.
    const Ref<GameObject> found = part == Part::Required ? FindPart(from, path) : from.Find(path);
    Show(found, false);
    return found;
}

std::string CopyName(std::string_view name, int index)
{
    return index == 0 ? std::string(name) : fmt::format("{} ({})", name, index);
}

void ShowImage(Ref<ImageAssetController> widget, Asset<ResourceImage> image)
{
    if (!widget)
        return;
    // The flag is read before the image is moved away; in the other order it would test a handle
    // that has already been moved from.
    widget->SetEnable(static_cast<bool>(image));
    widget->SetImage(std::move(image));
}

void ShowListedImage(Ref<ImageAssetController> widget, int index)
{
    if (!widget)
        return;
    // Enables the widget again, since HideImage or a ShowImage without an image may have switched
    // it off.
    widget->SetEnable(true);
    widget->SetImage(index);
}

void ShowLoadedImage(Ref<ImageAssetController> widget, const std::string& bundleName, const std::string& imageName)
{
    if (!widget)
        return;
    widget->SetEnable(true);
    widget->LoadImage(bundleName, imageName);
}

void HideImage(Ref<ImageAssetController> widget)
{
    if (widget)
        widget->SetEnable(false);
}

void ReleaseImage(Ref<ImageAssetController> widget)
{
    if (!widget)
        return;
    widget->SetEnable(false);
    widget->UnLoadImage();
}

void Tint(Ref<ImageAssetController> widget, Color color)
{
    if (widget)
        widget->SetColor(color);
}

void Write(Ref<TextController> label, std::string text)
{
    ExtTextController::SetText_Safe(label, std::move(text));
}

void Write(Ref<TextController> label, int number)
{
    Write(label, std::to_string(number));
}

void WritePlain(Ref<TextController> label, std::string text)
{
    if (!label)
        return;
    label->ClearSwitch();
    label->SetTextColorDefault();
    label->SetText(std::move(text));
}

std::string MenuText(std::string_view id)
{
    return HasMenuTexts() ? Menu::MenuSceneCtrl::Instance()->GetText(id) : "";
}

bool HasMenuTexts()
{
    return static_cast<bool>(Menu::MenuSceneCtrl::Instance());
}

void ReportMissingMaster(std::string_view masterId)
{
    Log::Error("There is no master row to show for \"{}\"", masterId);
}

} // namespace Parts

} // namespace VQX
