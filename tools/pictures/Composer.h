#pragma once

#include "tools/pictures/Table.h"

#include <pugixml.hpp>

#include <functional>
#include <random>

namespace Pictures {
// One finished picture of a recipe.
struct Picture {
    Variables attributes; // those of its <picture> element, filled in
    std::string svg;
};

// Turns recipes into SVG text by putting vector parts together and filling in their placeholders (see docs/art.md).
// The same sources always give the same text.
class Composer {
public:
    // Gives the text of a recipe, or of a part or table under "/art/". Throws when there is no such file.
    using FileReader = std::function<std::string(const std::string& path)>;

    explicit Composer(FileReader readFile);
    ~Composer();

    // Every picture of a recipe file. Throws with the files and lines that led to a mistake.
    std::vector<Picture> Compose(const std::string& recipe);

private:
    struct Source {
        std::string path;
        std::string text;
        pugi::xml_document document;
    };

    // What an element sees. Each use of a part has its own id prefix, so that its gradients and clips stay its own.
    struct Scope {
        const Source* source = nullptr;
        Variables variables;
        std::string idPrefix;
    };

    const Source& LoadSource(const std::string& path);
    const Table& LoadTable(const std::string& name);
    std::string Fill(std::string_view text, const Scope& scope);
    std::string NextIdPrefix();
    Variables FillAttributes(pugi::xml_node element, const Scope& scope);

    void ExpandChildren(pugi::xml_node parent, Scope scope, pugi::xml_node output);
    void Expand(pugi::xml_node element, Scope& scope, pugi::xml_node output);
    void ExpandPicture(pugi::xml_node element, Scope scope);
    void ExpandPart(pugi::xml_node element, const Scope& scope, pugi::xml_node output);
    void ExpandEach(pugi::xml_node element, const Scope& scope, pugi::xml_node output);
    void ExpandRepeat(pugi::xml_node element, Scope scope, pugi::xml_node output);
    void CopyElement(pugi::xml_node element, const Scope& scope, pugi::xml_node output);

    FileReader readFile;
    std::map<std::string, Source> sources;
    std::map<std::string, Table> tables;
    std::vector<Picture> pictures;
    std::minstd_rand random;
    int partsUsed = 0;
    int partDepth = 0;
};
} // namespace Pictures
