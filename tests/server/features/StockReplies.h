#pragma once

#include "engine/base/JsonValue.h"

#include <string_view>

namespace VQX::Testing {

// A stock reply file under the replies folder (`api/v1/raid/report.json`), read and parsed at its first use by any
// server of the process and kept: the files do not change while it runs, and the handlers that build their battles
// from one then read no file in the writers' turn. Null where the file is missing or holds no JSON.
const Engine::JsonValue* StockReply(std::string_view path);

} // namespace VQX::Testing
