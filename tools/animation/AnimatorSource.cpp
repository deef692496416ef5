// The packer's <animator> and <clip> declarations; see docs/components/animation.md.

#include "engine/animation/AnimatorController.h"
#include "tools/animation/ClipSource.h"
#include "tools/packer/Source.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Packer {
namespace {

using Engine::SplitValues;
using Test = Engine::AnimatorCondition::Test;

// "flag = 2", "open" or "!open".
void AddCondition(const std::string& text, const Markup& origin, Markup& transition)
{
    static const std::map<std::string, Test> Tests = {
        {"=", Test::Equal}, {"!=", Test::NotEqual}, {"below", Test::Less}, {"above", Test::Greater}};

    // One word alone is a test against zero: "open" becomes "open != 0" and "!open" becomes "open
    // = 0". Everything else must be three words with a known test in the middle.
    std::vector<std::string> words = SplitValues(text, " ");
    if (words.size() == 1)
        words = text.starts_with('!') ? std::vector<std::string>{text.substr(1), "=", "0"}
                                      : std::vector<std::string>{text, "!=", "0"};
    if (words.size() != 3 || !Tests.contains(words[1]))
        throw ContentError(origin.place, fmt::format("\"{}\" is no condition", text));

    Markup& condition = AddChild(transition, "conditions", origin);
    condition.Set("parameter", words[0]);
    // The test is stored as the number of its enum value, so renumbering the enum changes what
    // packed data means.
    condition.Set("test", std::to_string(static_cast<int>(Tests.at(words[1]))));
    condition.Set("value", words[2]);
}

// The items of a list attribute, or one empty item for none.
std::vector<std::string> AlternativesOf(const std::string& list)
{
    // The single empty item lets a loop over the alternatives run once when the attribute is
    // absent.
    const std::vector<std::string> items = SplitValues(list, ",");
    return items.empty() ? std::vector<std::string>{""} : items;
}

// Turns the states and transitions of a <layer>, or those directly in an <animator>, into a stored layer.
class LayerReader {
public:
    // A layer that extends another may name states that only that one has.
    LayerReader(const Markup& source, bool isExtension) : source(source), isExtension(isExtension)
    {
        // All states are gathered before anything is read, so a transition may name a state
        // declared further down. The map holds pointers into `source`, which must therefore
        // outlive the reader. The first state is remembered apart because the map is ordered by
        // name, not by declaration.
        for (const Markup& element : source.children) {
            if (element.tag != "state")
                continue;
            if (!states.emplace(element.Require("name"), &element).second)
                throw ContentError(element.place, "there is already a state " + element.Get("name"));
            if (firstState.empty())
                firstState = element.Get("name");
        }
    }

    Markup Read(const std::string& name)
    {
        layer = {.tag = "layers", .place = source.place};
        layer.Set("name", name);
        // Without a `default`, a layer starts in its first declared state, while an extension
        // stores an empty name.
        layer.Set("defaultState", Checked(source.Get("default", isExtension ? "" : firstState), source));
        // Only attributes that are present get copied. An <animator> itself may have neither of
        // these, so its base layer stores none.
        CopyAttributes(source, {"weight", "mask"}, layer);
        for (const Markup& element : source.children) {
            if (element.tag == "state")
                AddState(element);
            else if (element.tag == "transition")
                AddOtherTransition(element);
        }
        // Last, so that a condition which holds is preferred to merely going on.
        for (const auto& [stateName, state] : states) {
            if (state->Has("next"))
                AddNext(*state);
        }
        return layer;
    }

private:
    std::string Checked(const std::string& state, const Markup& origin) const
    {
        // An empty name passes, since callers use it for "none given". An extension's names are
        // not checked here because the state may belong to the animator it extends.
        if (!isExtension && !state.empty() && !states.contains(state))
            throw ContentError(origin.place, "there is no state " + state);
        return state;
    }

    void AddState(const Markup& state)
    {
        state.AllowOnly({"name", "length", "loop", "like", "clip", "reverse", "speed", "speedParameter", "trigger",
                         "when", "from", "next", "fade", "behaviours"});
        // The three flags are added as 0 or 1, so a sum above 1 means that two sources of a clip
        // compete: `length` together with `like` gives 2. A state with none of them is accepted.
        const bool hasOwnClip = !state.children.empty() || state.Has("length") || state.Has("loop");
        if (hasOwnClip + state.Has("like") + state.Has("clip") > 1)
            throw ContentError(state.place, "a state has one of: a clip of its own, `like`, `clip`");
        // `like` reaches one step only, so no chains or circles can form among the states of this
        // layer. A name that is not found here, as an extension may have, goes unchecked.
        if (const auto model = states.find(Checked(state.Get("like"), state));
            model != states.end() && model->second->Has("like"))
            throw ContentError(state.place, "`like` must name a state that has a clip itself");

        Markup& stored = AddChild(layer, "states", state);
        CopyAttributes(state, {"name", "like", "clip", "reverse", "speed", "speedParameter", "behaviours"}, stored);
        // This runs for a state with `like` or `clip` too, which then stores a clip name and a
        // length of 0.
        AddClipData(state, stored);

        // A state is entered by a trigger of its own name unless it says otherwise: "atk" alone
        // gives a transition on the trigger "atk". With `when` the default is dropped, and an
        // explicitly empty trigger without `when` adds no transition at all.
        const std::string triggers = state.Get("trigger", state.Has("when") ? "" : state.Get("name"));
        if (!triggers.empty() || state.Has("when"))
            AddTransitions(state, state.Get("name"), triggers);
    }

    void AddOtherTransition(const Markup& transition)
    {
        transition.AllowOnly({"from", "to", "trigger", "when", "exit", "fade"});
        // Unlike a state, a <transition> gets no default trigger; without one it is still stored,
        // with an empty trigger.
        AddTransitions(transition, Checked(transition.Require("to"), transition), transition.Get("trigger"));
    }

    void AddTransitions(const Markup& origin, const std::string& to, const std::string& triggers)
    {
        // Each source state is combined with each trigger, and every resulting transition carries
        // all the conditions. With from="a,b" and trigger="x,y" four are stored. A missing `from`
        // is stored as an empty name.
        for (const std::string& from : AlternativesOf(origin.Get("from"))) {
            for (const std::string& trigger : AlternativesOf(triggers)) {
                Markup& transition = AddChild(layer, "transitions", origin);
                transition.Set("from", Checked(from, origin));
                transition.Set("to", to);
                transition.Set("trigger", trigger);
                // A <state> may not have `exit`, so its transitions get 0 and only a <transition>
                // can ask for another value.
                transition.Set("exitTime", origin.Get("exit", "0"));
                CopyAttributes(origin, {"fade"}, transition);
                for (const std::string& condition : SplitValues(origin.Get("when"), ","))
                    AddCondition(condition, origin, transition);
            }
        }
    }

    void AddNext(const Markup& state)
    {
        Markup& transition = AddChild(layer, "transitions", state);
        transition.Set("from", state.Get("name"));
        transition.Set("to", Checked(state.Get("next"), state));
        transition.Set("exitTime", "1");
        // The fade is that of the state being entered, not the one being left. If an extension
        // names a state that is not declared here, no fade is stored.
        if (const auto next = states.find(state.Get("next")); next != states.end())
            CopyAttributes(*next->second, {"fade"}, transition);
    }

    const Markup& source;
    const bool isExtension;
    std::map<std::string, const Markup*> states;
    std::string firstState;
    Markup layer;
};

void RefuseOtherChildren(const Markup& parent, const std::set<std::string>& tags)
{
    for (const Markup& element : parent.children) {
        if (!tags.contains(element.tag))
            throw ContentError(element.place, fmt::format("<{}> has no place in <{}>", element.tag, parent.tag));
    }
}

void AddAnimator(Source& source)
{
    const Markup& animator = source.Declaration();
    animator.AllowOnly({"name", "extends", "default"});
    // LayerReader passes over tags it doesn't know, so a misspelt child would vanish silently
    // without this check.
    RefuseOtherChildren(animator, {"state", "transition", "layer", "parameter", "override"});
    const bool isExtension = animator.Has("extends");

    Markup stored{.tag = "AnimatorController", .place = animator.place};
    stored.Set("name", animator.Require("name"));
    stored.Set("base", animator.Get("extends"));
    // The states directly in the <animator> always form the first layer, even if there are none;
    // the <layer> elements follow in their order.
    stored.children.push_back(LayerReader(animator, isExtension).Read("Base Layer"));
    for (const Markup& element : animator.children) {
        if (element.tag == "layer") {
            element.AllowOnly({"name", "weight", "mask", "default"});
            RefuseOtherChildren(element, {"state", "transition"});
            stored.children.push_back(LayerReader(element, isExtension).Read(element.Require("name")));
        } else if (element.tag == "parameter" || element.tag == "override") {
            // The plural of the tag names the stored list, "parameter" going to "parameters", and
            // the attributes are taken over as written.
            AddChild(stored, element.tag + "s", element).attributes = element.attributes;
        }
    }
    source.AddDeclaration(std::move(stored), source.DefaultDestination());
}

void AddClip(Source& source)
{
    const Markup& clip = source.Declaration();
    clip.AllowOnly({"name", "length", "loop"});
    Markup stored{.tag = "AnimationClip", .place = clip.place};
    stored.Set("name", clip.Require("name"));
    AddClipData(clip, stored);
    source.AddDeclaration(std::move(stored), source.DefaultDestination());
}

} // namespace

PACKER_SOURCE("animator", AddAnimator);
PACKER_SOURCE("clip", AddClip);

} // namespace Packer
