#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where something was written, for error messages.
struct SourcePlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    static SourcePlace OfFile(std::string file, int line = 0);

    // "content/title/Title.xml:12", or the file alone when the line is not known.
    std::string ToString() const;
};

// Content that cannot be used. what() begins with the place.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourcePlace& place, std::string_view message);
};

// An XML element as a plain value that remembers where each of its parts came from.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
        SourcePlace place;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    std::string text; // without the white space around it
    SourcePlace place;

    // Throws ContentError when the text is not well-formed or is nested absurdly deep.
    static Markup Parse(std::string_view xml, std::string fileName);
    std::string ToXml() const;

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;

    // These throw ContentError: for a missing attribute, and for a value that is no number or flag.
    const std::string& Require(std::string_view name) const;
    float GetNumber(std::string_view name, float fallback = 0) const;
    bool GetFlag(std::string_view name, bool fallback = false) const;
    // Throws ContentError at the first attribute that is not among `known`.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    void Set(Attribute attribute);
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
};

// The parts of `text` between any of the separators, trimmed; empty parts are dropped.
std::vector<std::string> SplitValues(std::string_view text, std::string_view separators);

// The numbers of an attribute, which are separated by blanks. Throws ContentError for anything else.
std::vector<float> ParseNumbers(const Markup::Attribute& attribute);

} // namespace Engine
