#include "engine/base/Collation.h"

#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"

#include <unicode/coll.h>

#include <memory>

namespace Engine::Collation {
namespace {

const icu::Collator* Japanese()
{
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getJapanese(), status));
    return collator.get();
}

// Big-endian code units, so that the bytes order like `CompareOrdinal`.
std::string OrdinalKey(std::string_view text)
{
    std::string key;
    for (const char16_t unit : Strings::ToUtf16(text)) {
        key.push_back(static_cast<char>(unit >> 8));
        key.push_back(static_cast<char>(unit & 0xFF));
    }
    return key;
}

} // namespace

int Compare(std::string_view left, std::string_view right)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Collator* collator = Japanese();
    return collator ? collator->compareUTF8(left, right, status) : CompareOrdinal(left, right);
}

int CompareOrdinal(std::string_view left, std::string_view right)
{
    return ThreeWay(Strings::ToUtf16(left), Strings::ToUtf16(right));
}

std::string SortKey(std::string_view text)
{
    const icu::Collator* collator = Japanese();
    if (!collator)
        return OrdinalKey(text);

    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    // Room for the key of most texts; a longer one is asked for again at its length.
    std::string key(unicode.length() * 4 + 16, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(key.data());
    int32_t length = collator->getSortKey(unicode, bytes, static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(length);
        length = collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    // The key ends with a zero byte, which orders nothing.
    key.resize(length > 0 ? length - 1 : 0);
    return key;
}

} // namespace Engine::Collation
