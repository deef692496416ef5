#pragma once

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Markup.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Packer {

using Engine::ContentError;
using Engine::Markup;
using Engine::SourcePlace;

// Where an asset goes; see "Files and where they go" in docs/content.md.
struct Destination {
    enum class Area {
        BuiltIn,
        Bundle,
        Streaming,
    };

    Area area = Area::BuiltIn;
    std::string path;   // the bundle's name, in which "{name}" stands for the asset's; or the folder
    std::string listed; // "DataAsset.list" to which the asset is appended, or empty

    static Destination BuiltIn(std::string folder = {});
    static Destination Bundle(std::string name);
    static Destination Streaming(std::string folder = {});
};

// A file whose making is costly. `make` runs only when no file of that recipe is in the user's cache, and then on a
// worker thread, after the source's function has returned: it captures by value and touches nothing shared.
struct GeneratedFile {
    std::string name;
    std::string recipe; // everything that the bytes depend on, a version of the code that makes them included
    std::function<std::string()> make;
    std::string kind = std::string(Engine::AssetKinds::Text); // how the game decodes it (engine/assets/AssetKinds.h)
};

// What the function of a kind of source can read and add. Mistakes are reported by throwing ContentError.
class Source {
public:
    virtual ~Source() = default;

    // The element, with constants, <repeat> and `if` worked out, and without the attributes that give its destination.
    virtual const Markup& Declaration() const = 0;
    // What the declaration, its file and its folders say.
    virtual const Destination& DefaultDestination() const = 0;
    // The default destination as changed by the attributes of one of the declaration's children.
    virtual Destination DestinationOf(const Markup& element) const = 0;

    // The folder of the declaration's file.
    virtual std::filesystem::path Folder() const = 0;
    // A file's bytes. The path is relative to Folder(), or to the content's root when it begins with "/".
    virtual std::string ReadFile(const std::string& path) const = 0;
    // The paths of all files in and below a folder, sorted, in the form that ReadFile takes.
    virtual std::vector<std::string> ListFiles(const std::string& folder) const = 0;
    // What `make` gives, or gave in any earlier run for the same recipe. It runs at once, if at all.
    virtual std::string Cached(std::string_view recipe, std::function<std::string()> make) const = 0;
    // The text with its constants ("$gold") filled in.
    virtual std::string Substitute(std::string_view text) const = 0;

    // `svg` is a whole document with a width and a height; data-border and data-scale work, constants do not.
    virtual void AddPicture(std::string name, std::string svg, const Destination& destination) = 0;
    // The asset loads as a TextAsset, which holds any bytes.
    virtual void AddFile(std::string name, std::string bytes, const Destination& destination) = 0;
    virtual void AddFile(GeneratedFile file, const Destination& destination) = 0;
    // Appends a JSON array of rows to one list of a <table>.
    virtual void AddJsonRows(std::string table, std::string list, std::string_view rows) = 0;
    // Packs a declaration as if it had been written in this one's place: a data asset, a scene, rows of a table...
    virtual void AddDeclaration(Markup declaration, const Destination& destination) = 0;
};

using SourceFunction = void (*)(Source& source);

bool RegisterSourceKind(std::string_view tag, SourceFunction function);

} // namespace Packer

// Makes the packer call `function` for each declaration <tag ...>. Use it once for each function, in a .cpp file under
// tools/.
#define PACKER_SOURCE(tag, function)                                                                                   \
    [[maybe_unused]] static const bool function##Registered = ::Packer::RegisterSourceKind(tag, function)
