/*
 * Turns the raw body of a finished web request into the text that its operation keeps. The content
 * encoding comes off first. If the session's state and the reply's status then call for it, the
 * text goes through Base64, AES and a second unzip. Both the plain and the unzipped path end in
 * valid UTF-8.
 */
#include "game/network/Payload.h"

#include "engine/base/Crypto.h"
#include "engine/base/Gzip.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/run/Session.h"
#include "game/network/HttpManager.h"

namespace VQX::Network::HttpDefine {
namespace {

// The body with its content encoding taken off; empty for an encoding that is not known.
std::string BodyText(const WebRequest& request)
{
    const std::optional<std::string> encoding = request.ResponseHeader("Content-Encoding");
    if (!encoding)
        return Strings::ToValidUtf8(request.Body());
    return encoding == "gzip" ? DecompressGZipUTF8(request.Body()) : "";
}

// Error replies are always plain. The session key must be there even when the request has a key of its own.
bool IsEncrypted(const WebRequest& request, std::string_view text)
{
    // An empty text has nothing to decrypt, so it passes as plain instead of ending as a failed
    // decryption.
    return !text.empty() && request.IsSuccess() && !GameManager::SharedSecurityKey().empty() &&
           !HttpManager::IsNoEncryption();
}

std::optional<std::string> Decrypt(std::string_view text, std::string_view key)
{
    const std::optional<std::string> decoded = Crypto::FromBase64(text);
    // `substr` throws when its start lies past the end, so input shorter than the IV has to stop
    // here. Exactly one block passes and leaves an empty cipher text.
    if (!decoded || decoded->size() < Crypto::AesBlockSize)
        return std::nullopt;
    const std::string_view bytes = *decoded;
    return Crypto::AesDecrypt(bytes.substr(Crypto::AesBlockSize), key, bytes.substr(0, Crypto::AesBlockSize));
}

} // namespace

void _ostrelWebApiOverrideSetResult(const WebRequest& inRequest, RequestOperation& inOperation)
{
    std::string text = BodyText(inRequest);
    if (!IsEncrypted(inRequest, text)) {
        inOperation.SetResult(inRequest, std::move(text));
        return;
    }

    const std::optional<std::string> plain = DecryptReply(text, inOperation.mOption.SecurityKey());
    inOperation.SetResult(inRequest, plain.value_or(""));
    // `Fail` has to follow `SetResult`, which overwrites the error text with the web request's
    // own.
    if (!plain)
        inOperation.Fail("The reply cannot be decrypted");
}

std::optional<std::string> DecryptReply(std::string_view text, std::string_view key)
{
    const std::optional<std::string> compressed = Decrypt(text, key);
    return compressed ? std::optional(DecompressGZipUTF8(*compressed)) : std::nullopt;
}

std::string DecompressGZipUTF8(std::string_view compressed)
{
    const std::optional<std::string> bytes = Gzip::Decompress(compressed);
    if (!bytes)
        Log::Warning("DecompressGZipUTF8: not a gzip stream, so it is taken as text");
    return Strings::ToValidUtf8(bytes ? *bytes : compressed);
}

} // namespace VQX::Network::HttpDefine
