/*
 * Fills a text bank and answers lookups by id or by hash. However the list was read, AfterRead has
 * to run before a lookup, because it computes the hashes and builds the index that both FindText
 * versions start from. GetText goes through FindText and reports a fault for a miss.
 */
#include "game/resources/ResourceTextBank.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fault.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::ResourceUtil {
namespace {

template <class Id>
std::string TextOrFault(const ResourceTextBank& bank, Id id)
{
    const std::optional<std::string> text = bank.FindText(id);
    if (!text)
        ReportMissingText(id);
    return text.value_or("");
}

} // namespace

ENGINE_DATA_ASSET(ResourceTextBankAsset, "ResourceTextBankAsset");

void ResourceTextBank::TextData::ListFields(Fields& fields)
{
    FIELDS(fields, id, text);
}

void ResourceTextBank::ListFields(Fields& fields)
{
    FIELDS(fields, textDataList);
}

void ResourceTextBank::AfterRead()
{
    firstByHash.clear();
    for (std::size_t index = 0; index < textDataList.size(); ++index) {
        TextData& entry = textDataList[index];
        entry.hash = StringToHash(entry.id);
        // emplace keeps an index that is already there, so of entries with one hash the earliest
        // stays.
        firstByHash.emplace(entry.hash, index);
    }
}

// The id "AB" gives 65 * 31 + 66 = 2081, as it does at compile time, where the bytes are hashed
// directly; the two agree only for ASCII.
int ResourceTextBank::HashText(std::string_view id)
{
    return HashCodeUnits(Strings::ToUtf16(id));
}

std::shared_ptr<ResourceTextBank> ResourceTextBank::FromJson(std::string_view text)
{
    const auto bank = std::make_shared<ResourceTextBank>();
    if (!Json::Read(text, bank->textDataList))
        return nullptr;
    // The read above fills only the list, so the index has to be built here.
    bank->AfterRead();
    return bank;
}

std::string ResourceTextBank::GetText(std::string_view id) const
{
    return TextOrFault(*this, id);
}

std::string ResourceTextBank::GetText(int hash) const
{
    return TextOrFault(*this, hash);
}

std::optional<std::string> ResourceTextBank::FindText(std::string_view id) const
{
    const auto first = firstByHash.find(StringToHash(id));
    if (first == firstByHash.end())
        return std::nullopt;
    // The search only goes on when an earlier id has the same hash.
    const auto found = std::ranges::find(textDataList.begin() + first->second, textDataList.end(), id, &TextData::id);
    return found == textDataList.end() ? std::nullopt : std::optional(found->text);
}

std::optional<std::string> ResourceTextBank::FindText(int hash) const
{
    const auto first = firstByHash.find(hash);
    // Two ids with one hash cannot be told apart here; the earlier entry's text is returned.
    return first == firstByHash.end() ? std::nullopt : std::optional(textDataList[first->second].text);
}

void ResourceTextBankAsset::ListFields(Fields& fields)
{
    FIELDS(fields, textBank);
}

void ReportMissingText(std::string_view id)
{
    ReportFault(fmt::format("there is no text \"{}\"", id));
}

void ReportMissingText(int hash)
{
    ReportFault(fmt::format("there is no text whose key has the hash {}", hash));
}

} // namespace VQX::ResourceUtil
