/*
 * Reads the current scenes as a player would meet them: what is active, what text it shows and
 * what a press would reach. The searches and lists rest on one walk over the active objects, from
 * which each function picks what it needs. Whether a control can be touched is asked of the event
 * system at the control's centre, so the answer follows the same hits as real input. Nothing is
 * kept between calls, so a result describes the moment of the call and may be out of date a frame
 * later.
 */
#include "tests/driver/ScreenReader.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <map>

namespace Journey {

using namespace Engine;

namespace {

using Visitor = std::function<void(GameObject& object, int depth)>;

// Parents come before their children, in the order of the child list. An inactive object ends the
// walk there, and its whole subtree is left out.
void VisitActive(GameObject& object, const Visitor& visit, int depth = 0)
{
    if (!object.IsActiveInHierarchy())
        return;
    visit(object, depth);
    for (const std::shared_ptr<GameObject>& child : object.ChildList())
        VisitActive(*child, visit, depth + 1);
}

void VisitAllActive(const Visitor& visit)
{
    for (const Ref<GameObject>& root : Scenes::AllRoots())
        VisitActive(*root, visit);
}

// Reads the text through the graphic's fields by name, so one way serves different kinds of text.
// A graphic that is switched off shows nothing and gives an empty string.
std::string OwnText(GameObject& object)
{
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic || !graphic->IsEnabled())
        return {};
    // The second key is that of rich texts.
    for (const char* key : {"text", "bodyText"}) {
        const std::optional<Field> text = Field::Of(*graphic).Member(key);
        if (text && text->Kind() == FieldKind::Text)
            return text->GetText();
    }
    return {};
}

// A line break becomes a backslash and an n, so that a text keeps to its object's line.
std::string OnOneLine(std::string_view text)
{
    return Strings::Replace(text, "\n", "\\n");
}

std::string DescribeObject(GameObject& object, int depth)
{
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.Name();
    // An object without a rectangle on a canvas gets an empty one from ScreenRect, and its line
    // then leaves the numbers out.
    if (const Rect rect = ScreenRect(object); rect != Rect{})
        line += fmt::format("  [{} {} {}x{}]", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                            RoundToInt(rect.height));
    if (const std::string text = OwnText(object); !text.empty())
        line += fmt::format("  \"{}\"", OnOneLine(text));
    return line + '\n';
}

} // namespace

std::vector<Ref<GameObject>> FindActive(std::string_view path)
{
    // "Field/Text" becomes "/Field/Text", which /Canvas/Field/Text ends with. The slash in front
    // keeps "oggle" from finding Toggle, and a path that already begins with one is looked for as
    // an ending too.
    const std::string ending = path.starts_with('/') ? std::string(path) : fmt::format("/{}", path);
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name. Comparing names first spares building the path of objects that cannot match.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    std::vector<Ref<GameObject>> found;
    VisitAllActive([&](GameObject& object, int) {
        if (object.Name() == name && object.Path().ends_with(ending))
            found.emplace_back(&object);
    });
    return found;
}

Rect ScreenRect(GameObject& object)
{
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::Around(object);
    return rect && canvas ? rect->ScreenBounds(canvas->EventCamera().Get()) : Rect{};
}

std::string ShownText(GameObject& object)
{
    std::string shown;
    // Each text ends with a line break, so that two neighbouring texts do not run together into a
    // match that neither shows.
    for (const std::string& text : ShownTexts(object))
        shown += text + '\n';
    return shown;
}

std::vector<std::string> ShownTexts(GameObject& object)
{
    std::vector<std::string> shown;
    VisitActive(object, [&shown](GameObject& part, int) {
        if (std::string text = OwnText(part); !text.empty())
            shown.push_back(std::move(text));
    });
    return shown;
}

// An empty result means that a press would arrive. Otherwise it is the first reason met, from
// input as a whole down to the control's own state.
std::string WhyNotTouchable(GameObject& object)
{
    if (!EventSystem::Current())
        return "input is switched off";
    const Ref<GameObject> hit = EventSystem::HitAt(ScreenRect(object).Center());
    if (!hit)
        return "nothing is hit at its centre";
    // A label that lets the pointer through counts as a part of the button around it.
    const Ref<GameObject> control = EventSystem::PressTargetOf(*hit);
    // The hit may be the object, something inside it, or something with the same press target. The
    // check for null matters: two objects without a target would otherwise count as the same
    // control.
    if (!hit->IsWithin(object) && !(control && control == EventSystem::PressTargetOf(object)))
        return fmt::format("the pointer would hit {}", hit->Path());
    return EventSystem::WouldTakePress(*hit) ? "" : "it does not take presses now";
}

std::vector<Ref<GameObject>> TouchableControls()
{
    std::vector<Ref<GameObject>> controls;
    VisitAllActive([&controls](GameObject& object, int) {
        const bool isControl = object.GetInterface<PressHandler>() || object.GetInterface<DragHandler>();
        if (isControl && WhyNotTouchable(object).empty())
            controls.emplace_back(&object);
    });
    return controls;
}

std::string SummariseHeldBack()
{
    struct Reason {
        int count = 0;
        std::string example;
    };
    std::map<std::string, Reason> reasons;
    VisitAllActive([&reasons](GameObject& object, int) {
        if (!object.GetInterface<PressHandler>() && !object.GetInterface<DragHandler>())
            return;
        if (std::string why = WhyNotTouchable(object); !why.empty()) {
            // Grouped by the full reason, so controls behind the same cover share one line and
            // those behind different covers do not. The first control met gives the example, and
            // the map sorts the reasons, which keeps the summary's order steady.
            Reason& reason = reasons[std::move(why)];
            if (reason.count++ == 0)
                reason.example = object.Path();
        }
    });
    std::string summary;
    for (const auto& [why, reason] : reasons)
        summary += fmt::format("\n  {} control(s): {} (as {})", reason.count, why, reason.example);
    return summary;
}

std::string DescribeObjects()
{
    std::string lines;
    for (const Ref<GameObject>& root : Scenes::AllRoots())
        lines += DescribeObjects(*root);
    return lines;
}

std::string DescribeObjects(GameObject& root)
{
    std::string lines;
    VisitActive(root, [&lines](GameObject& object, int depth) { lines += DescribeObject(object, depth); });
    return lines;
}

std::string SummariseScreen()
{
    std::string summary = "Scenes:";
    for (const Ref<Scene>& scene : Scenes::All())
        summary += " " + scene->Name();
    summary += "\nCan be touched:";
    for (const Ref<GameObject>& control : TouchableControls())
        summary += "\n  " + control->Path();
    summary += "\nTexts:";
    // Lists the texts of active objects even where something covers them, so a text found here may
    // not be visible to a player.
    VisitAllActive([&summary](GameObject& object, int) {
        if (const std::string text = OwnText(object); !text.empty())
            summary += fmt::format("\n  {}  \"{}\"", object.Path(), OnOneLine(text));
    });
    return summary;
}

} // namespace Journey
