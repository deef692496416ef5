#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX {

// What the views of this folder do to their parts. All of it skips a part that is missing.
namespace Parts {

inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
// Stands for a value that there is none of.
inline constexpr const char* Dash = "-";

// A required child: its absence is logged.
Ref<GameObject> FindPart(const ObjectQueries& from, std::string_view path);
// The same, hidden.
Ref<GameObject> FindHidden(const ObjectQueries& from, std::string_view path, Part part = Part::Required);
// "Image", "Image (1)", "Image (2)"...
std::string CopyName(std::string_view name, int index);

// Shows or hides an object, or the object of a component.
template <class T>
void Show(const Ref<T>& part, bool isShown)
{
    if (part)
        part->SetActive(isShown);
}

// No image hides the picture.
void ShowImage(Ref<ImageAssetController> widget, Asset<ResourceImage> image);
// One of the widget's own list.
void ShowListedImage(Ref<ImageAssetController> widget, int index);
void ShowLoadedImage(Ref<ImageAssetController> widget, const std::string& bundleName, const std::string& imageName);
void HideImage(Ref<ImageAssetController> widget);
// Hides the picture and gives its bundle back.
void ReleaseImage(Ref<ImageAssetController> widget);
void Tint(Ref<ImageAssetController> widget, Color color);
inline Color GrayOrWhite(bool isGray)
{
    return isGray ? Gray : Color::White();
}

void Write(Ref<TextController> label, std::string text);
void Write(Ref<TextController> label, int number);
// Ends a running alternation first, and goes back to the label's own colour.
void WritePlain(Ref<TextController> label, std::string text);

// Empty outside the menus.
std::string MenuText(std::string_view id);
bool HasMenuTexts();

// Logs a record that has no master row.
void ReportMissingMaster(std::string_view masterId);

} // namespace Parts

} // namespace VQX
