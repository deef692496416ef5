#pragma once

#include "engine/assets/AssetKinds.h"
#include "tools/packer/Catalog.h"
#include "tools/packer/ObjectComposer.h"
#include "tools/packer/Problems.h"
#include "tools/packer/Tables.h"

namespace Packer {

struct SvgPicture;

// Reads folders of sources into a catalog of assets.
class SourceReader {
public:
    SourceReader(Catalog& catalog, Problems& problems, const PayloadCache& cache);

    void AddFolder(const std::filesystem::path& root, Audience audience);
    // Constants and templates are read first and table rows merged last, so the order of sources does not matter.
    void Read();

private:
    class GeneratorSource;

    // What a source takes over from the place where it stands.
    struct Context {
        std::filesystem::path root;
        std::filesystem::path folder;
        Audience audience = Audience::Game;
        Destination destination;
        std::string table; // of which JSON files are fragments
    };

    struct SourceFile {
        std::filesystem::path path;
        Context context;
        std::vector<Markup> declarations; // of an XML file
    };

    void Scan(Context context);
    void ParseXml(SourceFile& file);
    void ForEachDeclaration(const std::function<void(const Markup&, const Context&)>& step);
    void DefineConstants(const Markup& declaration);

    void Declare(const Markup& written, const Context& context);
    void DeclareExpanded(Markup declaration, Context context);
    void DeclareScene(const Markup& declaration, const Context& context);
    void DeclareTemplateAsset(const Markup& declaration, const Context& context);
    void DeclareDataAsset(Markup declaration, const Context& context);
    void DeclareFile(const Markup& declaration, const Context& context);
    void DeclareSceneTable();

    void AddPlainFile(const std::filesystem::path& path, std::string name, const Context& context);
    void AddPicture(SvgPicture picture, const Context& context);
    void AddBytes(std::string name, Payload payload, const SourcePlace& place, const Context& context,
                  std::string_view kind = Engine::AssetKinds::Text);
    PackedAsset& AddMarkup(std::string name, std::string_view kind, Markup body, const Context& context);

    Catalog& catalog;
    Problems& problems;
    const PayloadCache& cache;
    Scope constants;
    ObjectComposer composer{constants};
    Tables tables{catalog};
    std::vector<SourceFile> files;
};

} // namespace Packer
