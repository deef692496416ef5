#include "engine/base/Collation.h"

#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"

#include <unicode/coll.h>

#include <memory>

namespace Engine::Collation {

int Compare(std::string_view left, std::string_view right)
{
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getJapanese(), status));
    return collator ? collator->compareUTF8(left, right, status) : CompareOrdinal(left, right);
}

int CompareOrdinal(std::string_view left, std::string_view right)
{
    return ThreeWay(Strings::ToUtf16(left), Strings::ToUtf16(right));
}

} // namespace Engine::Collation
