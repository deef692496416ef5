/*
 * Builds plain object trees out of the short forms in scene sources. ComposeScene hands the
 * children of a declaration, in order, to ChangeByChild, which changes or removes what is there,
 * merges a component, or makes an object and attaches it. MakeObject, UseTemplate, Change and
 * ChangeByChild call one another, which is how templates and children nest. New components are
 * inserted before the child objects, and a later change replaces an earlier one. A template has to
 * be defined before it is used, and placements are worked out last, on the finished tree.
 */
#include "tools/packer/ObjectComposer.h"

#include "engine/assets/ObjectPath.h"
#include "engine/base/ScopeExit.h"
#include "tools/packer/ComponentNames.h"
#include "tools/packer/Placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Packer {

using Engine::ContentError;
using Engine::Markup;
using Engine::SourcePlace;

namespace {

// Marks an object that exists only because a slash in a name led through it.
constexpr std::string_view ImpliedMark = "implied";

// The cast matters: std::isupper is undefined for negative values, which a plain char holding a
// non-ASCII byte can have.
bool IsCapitalised(std::string_view word)
{
    return !word.empty() && std::isupper(static_cast<unsigned char>(word.front()));
}

bool IsObject(const Markup& element)
{
    return element.tag == "object";
}

// A name decides what a capitalised element means: <Banner name="Top"> is an object of its own,
// while <Banner> without a name is a component of the object around it.
bool MakesObject(const Markup& element)
{
    return IsObject(element) || element.tag == "use" || (IsCapitalised(element.tag) && element.Has("name"));
}

// Finds the component or inserts an empty one before the first child object, which keeps
// components in front. The insertion can move the other children, so references to them taken
// earlier must not be used afterwards.
Markup& ComponentOf(Markup& object, std::string_view writtenName, const SourcePlace& place)
{
    const std::string& name = FullComponentName(writtenName, place);
    const auto existing = std::ranges::find(object.children, name, &Markup::tag);
    if (existing != object.children.end())
        return *existing;
    return *object.children.insert(std::ranges::find_if(object.children, IsObject), {.tag = name, .place = place});
}

// The main component is the first child, which works because ComponentOf inserts components ahead
// of the objects. An object with no children, or with an object in front, has none.
Markup& MainComponentOf(Markup& object, std::string_view key, const SourcePlace& place)
{
    if (object.children.empty() || IsObject(object.children.front()))
        throw ContentError(place, fmt::format("an object without a component has no \"{}\"", key));
    return object.children.front();
}

// A field can be held as an attribute or as child elements. The elements go first, so that the old
// value does not survive beside the new one.
void SetField(Markup& component, Markup::Attribute field)
{
    std::erase_if(component.children, [&](const Markup& child) { return child.tag == field.name; });
    component.Set(std::move(field));
}

// The fields given as elements replace, key by key, what the component had.
void SetFieldElements(Markup& component, const std::vector<Markup>& fields)
{
    // All old values go before any new one is added, so a repeated key keeps all its new elements:
    // two <item> fields replace three earlier ones, and both stay.
    for (const Markup& field : fields) {
        component.Remove(field.tag);
        std::erase_if(component.children, [&](const Markup& child) { return child.tag == field.tag; });
    }
    component.children.insert(component.children.end(), fields.begin(), fields.end());
}

// Attributes are set first, then the text, then the elements, so an element wins over an attribute
// of the same name.
void MergeComponent(Markup& object, const Markup& element)
{
    Markup& component = ComponentOf(object, element.tag, element.place);
    for (const Markup::Attribute& attribute : element.attributes)
        SetField(component, attribute);
    if (!element.text.empty())
        SetField(component, {"text", element.text, element.place});
    SetFieldElements(component, element.children);
}

// Where the component's name ends in "Menu.Banner.padding.left"; npos when the attribute names no component.
size_t EndOfComponentName(std::string_view attributeName)
{
    // In "Menu.Banner.padding.left" the dot moves from 4 to 11 and stops there, because "padding"
    // is not capitalised. The last part is always left over as the field: "Menu.Banner" gives 4,
    // so Banner is a field of Menu.
    size_t dot = IsCapitalised(attributeName) ? attributeName.find('.') : std::string_view::npos;
    while (dot != std::string_view::npos && dot != attributeName.rfind('.') &&
           IsCapitalised(attributeName.substr(dot + 1)))
        dot = attributeName.find('.', dot + 1);
    return dot;
}

// Attributes take effect in the order they are written. A plain field needs a main component by
// then, so on a bare <object> a "with" that supplies it has to stand before the field.
void ChangeByAttribute(Markup& object, const Markup::Attribute& attribute)
{
    if (IsObjectAttribute(attribute.name)) {
        object.Set(attribute);
    } else if (attribute.name == "with") {
        // Components that are already there keep their fields; the others are added empty.
        for (const std::string& name : Engine::SplitValues(attribute.value, " ,"))
            ComponentOf(object, name, attribute.place);
    } else if (const size_t dot = EndOfComponentName(attribute.name); dot != std::string_view::npos) {
        Markup& component = ComponentOf(object, attribute.name.substr(0, dot), attribute.place);
        SetField(component, {attribute.name.substr(dot + 1), attribute.value, attribute.place});
    } else {
        SetField(MainComponentOf(object, attribute.name, attribute.place), attribute);
    }
}

Markup& FindBelow(Markup& object, const Markup& element)
{
    const Markup* const start[] = {&object};
    // The search returns a const reference into the tree it was given. That tree is mutable here,
    // so the cast only restores what `start` took away.
    return const_cast<Markup&>(Engine::FindObjectByPath(start, element.Require("path"), element.place));
}

// Depth first, with the object itself before its children, so the first slot in document order
// wins. Components are not searched.
Markup* FindSlot(Markup& object)
{
    if (object.GetFlag("slot"))
        return &object;
    for (Markup& child : object.children) {
        if (Markup* slot = IsObject(child) ? FindSlot(child) : nullptr)
            return slot;
    }
    return nullptr;
}

// A template's slot serves the <use> that made it, and must not catch the objects that follow that one.
void CloseSlots(Markup& object)
{
    // A tree may hold several slots, and each round clears the one found first.
    while (Markup* slot = FindSlot(object))
        slot->Remove("slot");
}

bool EraseBelow(Markup& object, const Markup* target)
{
    for (auto child = object.children.begin(); child != object.children.end(); ++child) {
        // Compared by address, not by name, so a sibling of the same name is left alone. The erase
        // invalidates the iterator, hence the immediate return.
        if (&*child == target) {
            object.children.erase(child);
            return true;
        }
        if (EraseBelow(*child, target))
            return true;
    }
    return false;
}

void Remove(Markup& object, const Markup& element)
{
    element.AllowOnly({"path", "component"});
    if (!element.Has("component")) {
        EraseBelow(object, &FindBelow(object, element));
        return;
    }
    // Without a path, the component is taken from the object that the <remove> stands in.
    Markup& owner = element.Has("path") ? FindBelow(object, element) : object;
    const std::string& name = FullComponentName(element.Get("component"), element.place);
    if (std::erase_if(owner.children, [&](const Markup& child) { return child.tag == name; }) == 0)
        throw ContentError(element.place, fmt::format("the object has no component {}", name));
}

// Searches from the back, so among siblings of one name the latest is meant: after two objects
// "Row", the path "Row/Icon" leads into the second.
Markup* ChildNamed(Markup& parent, std::string_view name)
{
    const auto found =
        std::ranges::find_if(parent.children.rbegin(), parent.children.rend(),
                             [name](const Markup& child) { return IsObject(child) && child.Get("name") == name; });
    return found != parent.children.rend() ? &*found : nullptr;
}

Markup& ChildOnPath(Markup& parent, const std::string& name, const SourcePlace& place)
{
    if (Markup* existing = ChildNamed(parent, name))
        return *existing;
    Markup& child = parent.children.emplace_back(Markup{.tag = "object", .place = place});
    child.Set("name", name);
    child.Set(std::string(ImpliedMark), "true");
    return child;
}

// The object that a plain <object> with a path for a name leads to, when every step of it is there already: writing
// that path means that object (a template's own layer, say), not a second one of the same name beside it.
Markup* ExistingAtPath(Markup& holder, const Markup& element)
{
    const std::string& name = element.Get("name");
    // A name without a slash never counts as a reference to something existing, so two <object
    // name="Row"> side by side stay two objects.
    if (element.tag != "object" || name.find('/') == std::string::npos)
        return nullptr;
    Markup* at = &holder;
    for (const std::string& step : Engine::SplitValues(name, "/")) {
        at = ChildNamed(*at, step);
        if (!at)
            return nullptr;
    }
    // Steps on the way may be implied, but an implied object at the end counts as not yet written.
    // Attach then puts the real one in its place.
    return at->Has(ImpliedMark) ? nullptr : at;
}

// Puts the object below `parent`, where its name leads.
void Attach(Markup& parent, Markup object)
{
    const std::vector<std::string> steps = Engine::SplitValues(object.Get("name"), "/");
    if (steps.empty())
        throw ContentError(object.place, "an object needs a name");
    object.Set("name", steps.back());

    Markup* holder = &parent;
    // For "Panel/Row/Icon" this finds or creates Panel and then Row; the object itself has already
    // been renamed to Icon.
    for (size_t step = 0; step + 1 < steps.size(); ++step)
        holder = &ChildOnPath(*holder, steps[step], object.place);

    Markup* implied = ChildNamed(*holder, steps.back());
    if (!implied || !implied->Has(ImpliedMark)) {
        holder->children.push_back(std::move(object));
        return;
    }
    // The object takes over the position of the implied one and gets its children after its own.
    // "Panel/Icon" followed by "Panel" therefore gives one Panel that holds Icon. The assignment
    // also drops the implied mark.
    std::ranges::move(implied->children, std::back_inserter(object.children));
    *implied = std::move(object);
}

} // namespace

// The constants are kept by reference and read at each use of a template, so they must outlive the
// composer.
ObjectComposer::ObjectComposer(const Scope& constants) : constants(constants) {}

void ObjectComposer::DefineTemplate(const Markup& declaration)
{
    Definition definition{.place = declaration.place};
    for (const Markup& child : declaration.children) {
        // Each attribute of a <param> is one parameter with its default as the value, so a single
        // <param> can declare several.
        if (child.tag == "param")
            std::ranges::copy(child.attributes, std::back_inserter(definition.parameters));
        else
            definition.body.push_back(child);
    }
    const std::string& name = declaration.Require("name");
    const auto [existing, isNew] = templates.try_emplace(name, std::move(definition));
    if (!isNew) {
        throw ContentError(declaration.place, fmt::format("template \"{}\" is already defined at {}", name,
                                                          existing->second.place.ToString()));
    }
}

Markup ObjectComposer::ComposeScene(const Markup& expandedDeclaration)
{
    Markup scene{.tag = "scene", .place = expandedDeclaration.place};
    for (const Markup& child : expandedDeclaration.children) {
        // The scene stands in for an object here but has no components, so a bare component or
        // field would have nowhere to go.
        if (!MakesObject(child) && child.tag != "at" && child.tag != "remove")
            throw ContentError(child.place, fmt::format("<{}> must be inside an object, or have a name", child.tag));
        ChangeByChild(scene, expandedDeclaration, child);
    }
    WorkOutPlacements(scene, expandedDeclaration.Get("space", "ui"));
    return scene;
}

Markup ObjectComposer::ComposeTemplate(const std::string& name, const std::string& rootName, const SourcePlace& place)
{
    // Made through a <use> without arguments, so the parameters take their defaults and the root
    // gets its name as an override.
    Markup use{.tag = "use", .place = place};
    use.Set("template", name);
    use.Set("name", rootName);
    Markup holder{.tag = "template", .children = {UseTemplate(std::move(use))}, .place = place};
    WorkOutPlacements(holder, "ui");
    return holder;
}

Markup ObjectComposer::MakeObject(const Markup& element)
{
    if (element.tag == "use")
        return UseTemplate(element);
    Markup object{.tag = "object", .place = element.place};
    // The component has to exist before Change runs, which sends plain fields to the main
    // component: in <Banner name="Top" speed="2"> the speed then lands in Banner.
    if (!IsObject(element))
        ComponentOf(object, element.tag, element.place);
    Change(object, element);
    return object;
}

// Works on its own copy of the element, from which the template name and the arguments are taken
// out. What is left over are the overrides, applied to the finished object at the end.
Markup ObjectComposer::UseTemplate(Markup use)
{
    const std::string name = use.Require("template");
    const auto found = templates.find(name);
    if (found == templates.end())
        throw ContentError(use.place, fmt::format("unknown template \"{}\"", name));
    const Definition& definition = found->second;

    use.Remove("template");
    Scope scope(&constants);
    for (const Markup::Attribute& parameter : definition.parameters) {
        const Markup::Attribute* argument = use.Find(parameter.name);
        // The scope fills up in order, so a default can refer to the constants and to parameters
        // declared before it. An argument is taken as it stands, and has to be read before the
        // next line removes it.
        scope.Define(parameter.name, argument ? argument->value : scope.Substitute(parameter.value, parameter.place));
        use.Remove(parameter.name);
    }

    std::vector<Markup> body;
    for (const Markup& element : definition.body)
        scope.ExpandInto(element, body);
    // Counted after expansion, not on the body as it was written.
    if (body.size() != 1 || !MakesObject(body.front()))
        throw ContentError(definition.place, fmt::format("template \"{}\" must hold exactly one object", name));

    Markup object;
    {
        if (std::ranges::count(templatesInUse, name) > 0)
            throw ContentError(use.place, fmt::format("template \"{}\" uses itself", name));
        // Has to come before the object is made: an argument left in `use` would later be applied
        // to the object as an ordinary attribute.
        if (body.front().tag == "use")
            PassOnArguments(use, body.front());
        templatesInUse.push_back(name);
        // Popped on an exception too. The name is off the list before the overrides below are
        // applied, so a <use> of Panel may contain another <use> of Panel, while a Panel whose
        // body leads back to Panel is refused.
        const Engine::ScopeExit leave([this] { templatesInUse.pop_back(); });
        object = MakeObject(body.front());
    }
    Change(object, use);
    return object;
}

void ObjectComposer::PassOnArguments(Markup& use, Markup& innerUse) const
{
    // The walk is bounded, since templates that use each other are only reported when they are made.
    std::string name = innerUse.Get("template");
    for (size_t depth = 0; depth < templates.size() && templates.contains(name); ++depth) {
        const Definition& definition = templates.at(name);
        for (const Markup::Attribute& parameter : definition.parameters) {
            // Replaces a value that the template's body gave to the inner <use>. Parameters of the
            // outer template are no longer in `use`, so those reach the inner one only where the
            // body passes them itself.
            if (const Markup::Attribute* argument = use.Find(parameter.name))
                innerUse.Set(*argument);
            use.Remove(parameter.name);
        }
        name = definition.body.size() == 1 ? definition.body.front().Get("template") : "";
    }
}

void ObjectComposer::Change(Markup& object, const Markup& element)
{
    for (const Markup::Attribute& attribute : element.attributes) {
        // The path of an <at> says which object is meant and is not a change to it.
        if (element.tag != "at" || attribute.name != "path")
            ChangeByAttribute(object, attribute);
    }
    if (!element.text.empty())
        SetField(MainComponentOf(object, "text", element.place), {"text", element.text, element.place});

    // Fields are collected and set in one call, since setting them singly would let each repeated
    // tag erase the one before. Doing it after the loop also lets a component among the children
    // serve as the main one.
    std::vector<Markup> fields;
    for (const Markup& child : element.children) {
        if (MakesObject(child) || IsCapitalised(child.tag) || child.tag == "at" || child.tag == "remove")
            ChangeByChild(object, element, child);
        else
            fields.push_back(child);
    }
    if (!fields.empty())
        SetFieldElements(MainComponentOf(object, fields.front().tag, fields.front().place), fields);
}

void ObjectComposer::ChangeByChild(Markup& object, const Markup& element, const Markup& child)
{
    if (child.tag == "at") {
        // A slot that is named here replaces the template's own.
        if (child.GetFlag("slot"))
            CloseSlots(object);
        // Runs after the old slots are closed, because it also sets the slot attribute of this
        // <at>.
        Change(FindBelow(object, child), child);
    } else if (child.tag == "remove") {
        Remove(object, child);
    } else if (MakesObject(child)) {
        // Only the children of a <use> go into a slot; without an open slot they go directly below
        // the object.
        Markup* slot = element.tag == "use" ? FindSlot(object) : nullptr;
        Markup& holder = slot ? *slot : object;
        if (Markup* existing = ExistingAtPath(holder, child)) {
            Markup addition = child;
            // The name is still the whole path here, and would otherwise be set as the name of the
            // object it led to.
            addition.Remove("name");
            Change(*existing, addition);
            return;
        }
        Markup made = MakeObject(child);
        // By now MakeObject has put the element's own children into the slot. A slot attribute on
        // the <use> keeps the flags, so that the template around it can be filled there.
        if (child.tag == "use" && !child.Has("slot"))
            CloseSlots(made);
        Attach(holder, std::move(made));
    } else {
        MergeComponent(object, child);
    }
}

} // namespace Packer
