/*
 * Turns folders of sources into catalog entries and table rows. AddFolder collects files, parsing
 * the XML ones and giving each the settings of the folders above it. Read then works on the whole
 * collection, so call AddFolder for each root before it. Read goes over the declarations twice,
 * first for constants and templates, then to expand and dispatch them, and ends with plain files
 * and the table merge. Generators feed what they make back into the same private methods through
 * GeneratorSource. A Context travels with each source and says where its results go and for which
 * audience.
 */
#include "tools/packer/SourceReader.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/BundleFile.h"
#include "game/story/AdventureDefine.h"
#include "game/story/script/CScriptAnalizerData.h"
#include "tools/packer/FileAccess.h"
#include "tools/packer/Pictures.h"
#include "tools/packer/SourceKinds.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Scan reads it for the folder's settings, and IsPacked keeps it from being packed as a source.
constexpr std::string_view FolderSettings = "folder.xml";
// DeclareSceneTable declares a table of this name and SceneTableRow addresses its rows to it; if
// the two differed, the merge would not find the table.
constexpr std::string_view SceneTable = "scenes.json";

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

bool IsPacked(const fs::path& path)
{
    // Folders are tested as well as files, so a leading "_" or "." leaves out a whole subtree. The
    // implicit conversion to std::string needs a platform whose paths are made of char, such as
    // Linux or macOS.
    const std::string name = path.filename();
    return !name.starts_with('_') && !name.starts_with('.') && !name.ends_with(".md") && name != FolderSettings;
}

Markup ParseFile(const fs::path& path)
{
    return Markup::Parse(ReadWholeFile(path), path);
}

// Builds a fragment with one row, in the form Tables::AddRows takes. A scene "Title" without a
// bundle goes to the list "buildInScenes" with filePath "Scenes/Title.xml"; one in a bundle goes
// to "assetBundleScenes" with its bundle and scene names.
Markup SceneTableRow(const Markup& declaration, const PackedAsset& scene)
{
    const bool isBuiltIn = scene.bundle.empty();
    Markup row{.tag = "row", .attributes = declaration.attributes, .place = declaration.place};
    // Attributes left on the row become its columns, so the two that are not columns go. The name
    // comes back below as filePath or sceneName.
    row.Remove("name");
    row.Remove("space");
    if (isBuiltIn) {
        row.Set("filePath", fmt::format("Scenes/{}.xml", scene.name));
    } else {
        row.Set("bundleName", std::string(WithoutVariant(scene.bundle)));
        row.Set("sceneName", scene.name);
    }

    Markup rows{.tag = "rows", .children = {std::move(row)}, .place = declaration.place};
    rows.Set("of", std::string(SceneTable));
    rows.Set("list", isBuiltIn ? "buildInScenes" : "assetBundleScenes");
    return rows;
}

bool IsStoryScript(const fs::path& path, const Destination& destination)
{
    // Goes by where the file is packed, not by the folder it stands in, so a destination set in a
    // folder's settings decides whether the check applies.
    return path.extension() == ".txt" && destination.area == Destination::Area::Bundle &&
           destination.path.starts_with(VQX::Adv::AdventureDefine::ASSET_BUNDLE_PATH_SCRIPT);
}

// The story engine's own check of each line, so that a mistake is found before the story is played.
void CheckStoryScript(std::string_view text, const fs::path& path)
{
    // Only the first mistake is thrown, with its line, so a script with several shows them one run
    // at a time.
    const auto mistakes = VQX::Adv::CScriptAnalizerData::FindMistakes(text);
    if (!mistakes.empty())
        throw ContentError(SourcePlace::OfFile(path, mistakes.front().first), mistakes.front().second);
}

} // namespace

// The packer as a generator sees it.
class SourceReader::GeneratorSource final : public Source {
public:
    // Keeps references only, so the reader, the declaration and the context must outlive this
    // object.
    GeneratorSource(SourceReader& reader, const Markup& declaration, const Context& context)
        : reader(reader), declaration(declaration), context(context)
    {}

    const Markup& Declaration() const override { return declaration; }
    const Destination& DefaultDestination() const override { return context.destination; }
    fs::path Folder() const override { return context.folder; }

    Destination DestinationOf(const Markup& element) const override
    {
        // TakeDestination removes the attributes it reads, and the element is const, so it works
        // on a copy. Children and text are left out of the copy because only attributes count
        // here.
        Markup attributes{.attributes = element.attributes, .place = element.place};
        return TakeDestination(attributes, context.destination);
    }

    std::string ReadFile(const std::string& path) const override { return ReadWholeFile(Locate(path)); }

    std::vector<std::string> ListFiles(const std::string& folder) const override
    {
        const fs::path location = Locate(folder);
        std::vector<std::string> paths;
        // Goes into subfolders and does not apply IsPacked, so names that start with "_" are
        // listed too. Paths begin with `folder` as it was given: "/icons" yields "/icons/a.svg",
        // which ReadFile accepts as it stands.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(location)) {
            if (entry.is_regular_file())
                paths.push_back(folder / entry.path().lexically_relative(location));
        }
        // The iterator's order is unspecified; without sorting, a generator's result could differ
        // between machines.
        std::ranges::sort(paths);
        return paths;
    }

    std::string Cached(std::string_view recipe, std::function<std::string()> make) const override
    {
        // The tag in front keeps two kinds of generators with the same recipe text apart.
        // Everything else that affects the result has to be in `recipe`, or a change to it would
        // go unnoticed.
        return reader.cache.BytesOf(Payload::Costly(fmt::format("{} {}", declaration.tag, recipe), std::move(make)));
    }

    std::string Substitute(std::string_view text) const override
    {
        return reader.constants.Substitute(text, declaration.place);
    }

    void AddPicture(std::string name, std::string svg, const Destination& destination) override
    {
        reader.AddPicture(ReadGeneratedSvg(std::move(svg), name, declaration.place), BoundFor(destination));
    }

    void AddFile(std::string name, std::string bytes, const Destination& destination) override
    {
        reader.AddBytes(std::move(name), Payload::Of(std::move(bytes)), declaration.place, BoundFor(destination));
    }

    // For bytes that are costly to make: the maker goes along with a recipe, put together as in
    // Cached. The file also brings its own kind, where the other overload leaves it at AddBytes'
    // default, Text.
    void AddFile(GeneratedFile file, const Destination& destination) override
    {
        Payload payload = Payload::Costly(fmt::format("{} {}", declaration.tag, file.recipe), std::move(file.make));
        reader.AddBytes(std::move(file.name), std::move(payload), declaration.place, BoundFor(destination), file.kind);
    }

    void AddJsonRows(std::string table, std::string list, std::string_view rows) override
    {
        reader.tables.AddJsonRows(std::move(table), std::move(list), rows, declaration.place, context.audience);
    }

    void AddDeclaration(Markup generated, const Destination& destination) override
    {
        // Markup built in code has no file, so errors about it are placed at the declaration that
        // generated it. Parsed markup keeps its own place.
        if (!generated.place.file)
            generated.place = declaration.place;
        // Enters after the expansion step, so constants in generated markup are not replaced here;
        // a generator calls Substitute for that. Destination attributes on the markup still
        // override `destination`, and its tag may name another generator.
        reader.DeclareExpanded(std::move(generated), BoundFor(destination));
    }

private:
    fs::path Locate(const std::string& path) const
    {
        // "/ui/a.svg" is looked up from the root given to AddFolder, "a.svg" from the folder of
        // the declaring file. The slash is cut off because joining a path with an absolute one
        // would discard the root.
        return path.starts_with('/') ? context.root / path.substr(1) : context.folder / path;
    }

    // Changes the destination alone. The audience stays that of the declaration, so a generator
    // can't send its results to another one.
    Context BoundFor(const Destination& destination) const
    {
        Context changed = context;
        changed.destination = destination;
        return changed;
    }

    SourceReader& reader;
    const Markup& declaration;
    const Context& context;
};

SourceReader::SourceReader(Catalog& catalog, Problems& problems, const PayloadCache& cache)
    : catalog(catalog), problems(problems), cache(cache)
{}

void SourceReader::AddFolder(const fs::path& root, Audience audience)
{
    // An error in any folder.xml below the root arrives at this guard and ends the scan of the
    // whole root, while each XML file has a guard of its own in Scan.
    problems.Guard(SourcePlace::OfFile(root), [&] { Scan({.root = root, .folder = root, .audience = audience}); });
}

// Takes the context by value: what folder.xml changes holds for this folder and those below it,
// and does not leak to the parent or to sibling folders.
void SourceReader::Scan(Context context)
{
    if (fs::exists(context.folder / FolderSettings)) {
        Markup settings = ParseFile(context.folder / FolderSettings);
        // Has to come before AllowOnly, which would otherwise reject the destination attributes
        // that this call removes.
        context.destination = TakeDestination(settings, context.destination);
        context.table = settings.Get("table", context.table);
        settings.AllowOnly({"table"});
    }

    // Directory order is unspecified, so entries are sorted. The order decides how rows follow
    // each other in a table and which of two duplicates is the one reported.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(context.folder), {});
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries) {
        if (!IsPacked(entry.path()))
            continue;
        Context inner = context;
        if (entry.is_directory()) {
            inner.folder = entry.path();
            Scan(std::move(inner));
            continue;
        }
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements. Files other than XML are stored without declarations and wait for Read.
        SourceFile& file = files.emplace_back(SourceFile{.path = entry.path(), .context = std::move(inner)});
        if (file.path.extension() == ".xml")
            problems.Guard(SourcePlace::OfFile(file.path), [&] { ParseXml(file); });
    }
}

// A "content" root is only a wrapper: its children are the declarations, and its destination
// becomes the file's, for all of them. Any other root is itself the one declaration, and its
// destination attributes stay on it until DeclareExpanded.
void SourceReader::ParseXml(SourceFile& file)
{
    Markup root = ParseFile(file.path);
    if (root.tag != "content") {
        file.declarations.push_back(std::move(root));
        return;
    }
    file.context.destination = TakeDestination(root, file.context.destination);
    root.AllowOnly({});
    file.declarations = std::move(root.children);
}

void SourceReader::Read()
{
    // Comes first, so a source that declares a table of the same name is the one reported as the
    // duplicate.
    DeclareSceneTable();
    ForEachDeclaration([this](const Markup& declaration, const Context&) {
        if (declaration.tag == "constants")
            DefineConstants(declaration);
        else if (declaration.tag == "template")
            composer.DefineTemplate(declaration);
    });
    // Templates come by a second time here, for those that are also packed as assets.
    ForEachDeclaration([this](const Markup& declaration, const Context& context) { Declare(declaration, context); });
    // Plain files wait until the constants are complete, because SVG files are read with them.
    for (const SourceFile& file : files) {
        if (file.path.extension() != ".xml")
            problems.Guard(SourcePlace::OfFile(file.path), [&] { AddPlainFile(file.path, {}, file.context); });
    }
    // After a failed declaration its table may be absent, and each row meant for it would be
    // reported as addressed to an unknown table. The merge therefore runs only when nothing has
    // gone wrong so far.
    if (!problems.Any())
        tables.Merge(problems);
}

// The step gets references into `files`, so it must not add files or declarations while the loop
// runs.
void SourceReader::ForEachDeclaration(const std::function<void(const Markup&, const Context&)>& step)
{
    for (const SourceFile& file : files) {
        for (const Markup& declaration : file.declarations)
            problems.Guard(declaration.place, [&] { step(declaration, file.context); });
    }
}

void SourceReader::DefineConstants(const Markup& declaration)
{
    // Each attribute is one constant, and all files and roots share one scope, so a name may be
    // defined only once overall. Constants ahead of a duplicate in the same element stay defined.
    for (const Markup::Attribute& constant : declaration.attributes) {
        if (constants.Find(constant.name))
            throw ContentError(constant.place, fmt::format("constant \"{}\" is already defined", constant.name));
        // The value is substituted at once, with the constants defined up to now. Files are read
        // in sorted order within a folder, so a constant in "b.xml" can build on one in "a.xml",
        // but not the other way round.
        constants.Define(constant.name, constants.Substitute(constant.value, constant.place));
    }
}

void SourceReader::Declare(const Markup& written, const Context& context)
{
    // Already handled in Read's first pass.
    if (written.tag == "constants")
        return;
    std::vector<Markup> declarations;
    // The body went to the composer in the first pass. Only the attributes are needed now, so the
    // template skips expansion and its children are not copied.
    if (written.tag == "template")
        declarations.push_back({.tag = written.tag, .attributes = written.attributes, .place = written.place});
    else
        constants.ExpandInto(written, declarations);
    for (Markup& declaration : declarations)
        DeclareExpanded(std::move(declaration), context);
}

// Fixed tags are matched first, then registered generators, and what remains must be a data asset,
// so a generator can't take over a tag such as "file". Handlers that are called directly see an
// element without destination attributes.
void SourceReader::DeclareExpanded(Markup declaration, Context context)
{
    // Taken off before the dispatch because the handlers' AllowOnly checks don't list these
    // attributes.
    context.destination = TakeDestination(declaration, context.destination);
    if (declaration.tag == "scene")
        DeclareScene(declaration, context);
    else if (declaration.tag == "template")
        DeclareTemplateAsset(declaration, context);
    else if (declaration.tag == "table")
        tables.Declare(declaration, context.destination, context.audience);
    else if (declaration.tag == "rows" || declaration.tag == "texts")
        tables.AddRows(std::move(declaration), context.audience);
    else if (declaration.tag == "file")
        DeclareFile(declaration, context);
    else if (const SourceFunction generate = FindSourceKind(declaration.tag)) {
        // Lives only for this call. A maker that may run later must not refer to it, nor to the
        // declaration or context behind it.
        GeneratorSource source(*this, declaration, context);
        generate(source);
    } else
        DeclareDataAsset(std::move(declaration), context);
}

void SourceReader::DeclareScene(const Markup& declaration, const Context& context)
{
    declaration.AllowOnly({"name", "space", "rootTag", "debug_isJumpMenu", "debug_prio", "debug_isDebugOnly"});
    // Scenes are entered in the scene table, so a "listed" setting inherited from the folder is
    // dropped for them.
    Context unlisted = context;
    unlisted.destination.listed.clear();
    const PackedAsset& scene =
        AddMarkup(declaration.Require("name"), AssetKinds::Scene, composer.ComposeScene(declaration), unlisted);
    // The row needs the bundle held in the catalog's entry, so it is made after the scene is
    // added. The scene table belongs to the Game audience, and CheckAudience would refuse rows
    // from any other.
    if (context.audience == Audience::Game)
        tables.AddRows(SceneTableRow(declaration, scene), context.audience);
}

void SourceReader::DeclareTemplateAsset(const Markup& declaration, const Context& context)
{
    declaration.AllowOnly({"name", "asset"});
    // Without the flag a template only serves composition, and the first pass has already
    // registered it.
    if (!declaration.GetFlag("asset"))
        return;
    const std::string& name = declaration.Require("name");
    // "ui/Button" gives "Button". Without a slash, rfind returns npos, adding 1 wraps it to 0, and
    // the whole name is kept.
    const std::string rootName = name.substr(name.rfind('/') + 1);
    AddMarkup(name, AssetKinds::Template, composer.ComposeTemplate(name, rootName, declaration.place), context);
}

void SourceReader::DeclareDataAsset(Markup declaration, const Context& context)
{
    const AssetDecoder* decoder = FindAssetDecoder(declaration.tag);
    // This is the end of the dispatch, so a misspelt tag gets this error, and so does the tag of
    // an asset kind that is not a data asset.
    if (!decoder || !decoder->IsOfDataAsset())
        throw ContentError(declaration.place, fmt::format("unknown kind of declaration <{}>", declaration.tag));
    // A copy, because Remove deletes the attribute that holds the original. The name goes to the
    // catalog entry and the rest becomes the asset's body.
    std::string name = declaration.Require("name");
    declaration.Remove("name");
    AddMarkup(std::move(name), decoder->kind, std::move(declaration), context);
}

void SourceReader::DeclareFile(const Markup& declaration, const Context& context)
{
    declaration.AllowOnly({"name", "source"});
    const std::string& name = declaration.Require("name");
    // Passing the name on keeps AddPlainFile from deriving one, and from treating a JSON file as
    // table rows. Without "source" the element's own text is the content.
    if (declaration.Has("source"))
        AddPlainFile(context.folder / declaration.Get("source"), name, context);
    else
        AddBytes(name, Payload::Of(declaration.text), declaration.place, context);
}

void SourceReader::DeclareSceneTable()
{
    // Built as if it had been written in a source, so it takes the same way through Tables. The
    // columns named below come out as JSON numbers and booleans instead of strings.
    Markup table{.tag = "table", .place = SourcePlace::OfFile("the scene table")};
    table.Set("name", std::string(SceneTable));
    table.Set("numbers", "debug_prio");
    table.Set("flags", "debug_isJumpMenu debug_isDebugOnly");
    tables.Declare(table, Destination::BuiltIn(), Audience::Game);
}

// `name` is empty for a file that is packed under its own.
void SourceReader::AddPlainFile(const fs::path& path, std::string name, const Context& context)
{
    const SourcePlace place = SourcePlace::OfFile(path);
    const std::string extension = path.extension();
    const std::string stem = path.stem();
    std::string bytes = ReadWholeFile(path);
    // In a folder with a table, a JSON file is not packed itself; its rows join that table. The
    // list is the name up to the first dot, so "enemies.cave.json" and "enemies.forest.json" both
    // add to "enemies". AddJsonRows does its own syntax check, so this can return before the one
    // below.
    if (extension == ".json" && name.empty() && !context.table.empty())
        return tables.AddJsonRows(context.table, stem.substr(0, stem.find('.')), bytes, place, context.audience);
    if (extension == ".json")
        CheckJson(bytes, place);
    if (IsStoryScript(path, context.destination))
        CheckStoryScript(bytes, path);

    // In the streaming area PNG, JPEG and text files are packed like any other file, as bytes
    // under their full name: "logo.png" stays "logo.png" there and is "logo" elsewhere.
    const bool isStreamed = context.destination.area == Destination::Area::Streaming;
    const bool isPicture = IsOneOf(extension, {".png", ".jpg"}) && !isStreamed;
    const bool isText = IsOneOf(extension, {".txt", ".csv", ".json", ".html"}) && !isStreamed;
    if (name.empty())
        name = isPicture || isText || extension == ".svg" ? stem : path.filename().string();

    // One SVG file can yield several pictures, each with settings of its own.
    if (extension == ".svg") {
        for (SvgPicture& picture : ReadSvgFile(bytes, path, name, constants))
            AddPicture(std::move(picture), context);
    } else if (isPicture)
        AddPicture({std::move(name), {.place = place}, Payload::Of(std::move(bytes))}, context);
    else
        AddBytes(std::move(name), Payload::Of(std::move(bytes)), place, context);
}

void SourceReader::AddPicture(SvgPicture picture, const Context& context)
{
    Markup& settings = picture.settings;
    // The picture's own settings can override the folder's destination. What is left after this
    // call must be "border" or "scale", and is stored as the asset's properties.
    const Destination destination = TakeDestination(settings, context.destination);
    settings.AllowOnly({"border", "scale"});
    if (const Markup::Attribute* border = settings.Find("border")) {
        const size_t count = ParseNumbers(*border).size();
        if (count != 1 && count != 2 && count != 4)
            throw ContentError(border->place, "a border is 1, 2 or 4 numbers");
    }
    // Tests the final destination, since the settings may have changed the area. Streamed files
    // keep an extension, so "logo.svg" becomes "logo.png" there.
    const bool isStreamed = destination.area == Destination::Area::Streaming;
    catalog.Add({.name = isStreamed ? picture.name + ".png" : picture.name,
                 .kind = std::string(AssetKinds::Picture),
                 .place = settings.place,
                 .audience = context.audience,
                 .properties = std::move(settings.attributes),
                 .payload = std::move(picture.png)},
                destination);
}

void SourceReader::AddBytes(std::string name, Payload payload, const SourcePlace& place, const Context& context,
                            std::string_view kind)
{
    // Stores finished bytes or their maker as the payload, where AddMarkup stores a body.
    catalog.Add({.name = std::move(name),
                 .kind = std::string(kind),
                 .place = place,
                 .audience = context.audience,
                 .payload = std::move(payload)},
                context.destination);
}

// The body stays markup, so Tables::Merge can still append rows to a data asset. The result is the
// catalog's own entry, from which DeclareScene reads the bundle.
PackedAsset& SourceReader::AddMarkup(std::string name, std::string_view kind, Markup body, const Context& context)
{
    const SourcePlace place = body.place;
    return catalog.Add({.name = std::move(name),
                        .kind = std::string(kind),
                        .place = place,
                        .audience = context.audience,
                        .body = std::move(body)},
                       context.destination);
}

} // namespace Packer
