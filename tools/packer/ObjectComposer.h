#pragma once

#include "engine/assets/Markup.h"
#include "tools/packer/Scope.h"

#include <map>

namespace Packer {

// Turns the short forms of scene sources (templates, overrides, one-line objects, paths in names) into plain trees of
// <object> elements, whose children are components under their full names and further objects.
class ObjectComposer {
public:
    using Markup = Engine::Markup;

    explicit ObjectComposer(const Scope& constants);

    // Takes the declaration as it was written: its body is expanded at each use.
    void DefineTemplate(const Markup& declaration);

    // Both give an element whose children are the root objects.
    Markup ComposeScene(const Markup& expandedDeclaration);
    Markup ComposeTemplate(const std::string& name, const std::string& rootName, const Engine::SourcePlace& place);

private:
    struct Definition {
        std::vector<Markup::Attribute> parameters;
        std::vector<Markup> body;
        Engine::SourcePlace place;
    };

    Markup MakeObject(const Markup& element);
    Markup UseTemplate(Markup use);
    // A template that is itself a <use> also takes the parameters of the templates that it is built on.
    void PassOnArguments(Markup& use, Markup& innerUse) const;
    void Change(Markup& object, const Markup& element);
    void ChangeByChild(Markup& object, const Markup& element, const Markup& child);

    const Scope& constants;
    std::map<std::string, Definition> templates;
    std::vector<std::string> templatesInUse;
};

} // namespace Packer
