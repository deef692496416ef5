#pragma once

#include "game/network/RequestOperation.h"

#include <optional>

// How bodies travel. Encrypted, one is the Base64 of an IV followed by the AES-256-CBC cipher text: of the JSON in a
// request (see `RequestData::ToEncString`), of the gzipped JSON in a reply. A reply may be gzipped once more around
// that.
namespace VQX::Network::HttpDefine {

// The reply hook of every API call. A reply that should decrypt and does not ends the request as a transport failure.
void _ostrelWebApiOverrideSetResult(const WebRequest& inRequest, RequestOperation& inOperation);

// The JSON of an encrypted reply, unless it does not decrypt with that key.
std::optional<std::string> DecryptReply(std::string_view text, std::string_view key);

// The text of a gzip stream. Bytes that are no such stream are taken as the text itself.
std::string DecompressGZipUTF8(std::string_view compressed);

} // namespace VQX::Network::HttpDefine
