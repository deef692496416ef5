#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace VQX::ResourceUtil {

template <class Units>
constexpr int HashCodeUnits(const Units& units)
{
    std::uint32_t hash = 0;
    for (const auto unit : units)
        hash = hash * 31 + static_cast<std::uint32_t>(unit);
    return static_cast<int>(hash);
}

// A table of display texts, found by their id or by its hash. The first entry that fits answers.
class ResourceTextBank {
public:
    struct TextData {
        void ListFields(Fields& fields);

        std::string id;
        std::string text;
        int hash = 0;
    };

    // Over the id's UTF-16 code units. At compile time the id must be ASCII.
    static constexpr int StringToHash(std::string_view id)
    {
        return std::is_constant_evaluated() ? HashCodeUnits(id) : HashText(id);
    }

    // From a JSON array of {"id", "text"}; null for anything else.
    static std::shared_ptr<ResourceTextBank> FromJson(std::string_view text);

    // Asking for a text that the bank lacks is a fault, and gives the empty text. The fault can name an id, not a hash.
    std::string GetText(std::string_view id) const;
    std::string GetText(int hash) const;

    // For a text that may well be missing.
    std::optional<std::string> FindText(std::string_view id) const;
    std::optional<std::string> FindText(int hash) const;

    const std::vector<TextData>& TextDataList() const { return textDataList; }

    void ListFields(Fields& fields);
    void AfterRead();

private:
    static int HashText(std::string_view id);

    std::vector<TextData> textDataList;
    std::unordered_map<int, std::size_t> firstByHash;
};

// A bank as a data asset of its own.
struct ResourceTextBankAsset : Resource {
    std::string GetText(int hash) const { return textBank.GetText(hash); }
    std::optional<std::string> FindText(int hash) const { return textBank.FindText(hash); }

    void ListFields(Fields& fields);

    ResourceTextBank textBank;
};

// The fault of a text that no bank has.
void ReportMissingText(std::string_view id);
void ReportMissingText(int hash);

} // namespace VQX::ResourceUtil

namespace VQX {
using ResourceUtil::ResourceTextBank;
using ResourceUtil::ResourceTextBankAsset;
} // namespace VQX
