#pragma once

#include "engine/assets/Markup.h"

#include <map>
#include <string>

namespace Packer {

// The names that "$name" can stand for at one place in a source: constants, inside them a template's parameters,
// inside those the variables of repetitions.
class Scope {
public:
    Scope() = default;
    explicit Scope(const Scope* outer);

    void Define(std::string name, std::string value);
    const std::string* Find(std::string_view name) const;

    // Fills in "$name" and "${arithmetic}".
    std::string Substitute(std::string_view text, const Engine::SourcePlace& place) const;

    // A copy of the element in which names are filled in and <repeat>, `if` and `unless` are worked out.
    Engine::Markup Expand(const Engine::Markup& element) const;
    // Appends what the element comes to, which may be nothing or many elements.
    void ExpandInto(const Engine::Markup& element, std::vector<Engine::Markup>& result) const;

private:
    const std::string& ValueOf(std::string_view name, const Engine::SourcePlace& place) const;
    std::string Evaluate(std::string_view expression, const Engine::SourcePlace& place) const;
    bool IsTrue(const Engine::Markup::Attribute& condition) const;
    bool IsWanted(const Engine::Markup& element) const;
    Engine::Markup WithoutChildren(const Engine::Markup& element) const;
    void Repeat(const Engine::Markup& repeat, std::vector<Engine::Markup>& result) const;
    void RepeatForSheet(const Engine::Markup& sheet, std::vector<Engine::Markup>& result) const;

    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace Packer
