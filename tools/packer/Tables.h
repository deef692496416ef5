#pragma once

#include "tools/packer/Catalog.h"
#include "tools/packer/Problems.h"

namespace Packer {

// Merges the rows that sources add to tables and data assets declared elsewhere.
class Tables {
public:
    explicit Tables(Catalog& catalog);

    // `declaration` is a <table>.
    void Declare(const Markup& declaration, const Destination& destination, Audience audience);
    // `fragment` is a <rows> or <texts>.
    void AddRows(Markup fragment, Audience audience);
    // `json` is an array of rows.
    void AddJsonRows(std::string table, std::string list, std::string_view json, const SourcePlace& place,
                     Audience audience);

    // Call it once every source has been read.
    void Merge(Problems& problems);

private:
    struct Fragment {
        Markup rows;
        Audience audience;
    };

    struct Table {
        Markup declaration;
        PackedAsset* asset;
        std::map<std::string, std::string> lists; // the rows as JSON, with commas between
        std::map<std::string, SourcePlace> keys;
    };

    void Merge(const Fragment& fragment);
    void Merge(const Catalog::Listing& listing);
    static void Append(Table& table, const Markup& rows);
    static void Finish(Table& table);

    Catalog& catalog;
    std::map<std::string, Table> tables;
    std::vector<Fragment> fragments;
};

// Throws ContentError, with the line, unless the text is JSON.
void CheckJson(std::string_view json, const SourcePlace& file);

} // namespace Packer
