/*
 * Makes a throwaway TLS identity with OpenSSL: a fresh key, a certificate signed with it, a server
 * context that uses both, and a PEM file for clients to trust. The file is written on construction
 * and removed on destruction.
 */
#include "tests/server/Certificate.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Engine::Testing {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;

// The deleter is a function pointer, so each owner has to be given the free function that fits its
// type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> Issue(EVP_PKEY* key, const CertificateOptions& options)
{
    Owned<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Two days back, so that even an expired certificate, which ended one day ago, has its start
    // before its end.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -2 * SecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), (options.isExpired ? -1 : 30) * SecondsPerDay);
    X509_set_pubkey(certificate.get(), key);

    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* host = reinterpret_cast<const unsigned char*>(options.host.c_str());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Issuer and subject are the same name, as befits a certificate signed with its own key.
    X509_set_issuer_name(certificate.get(), name);
    // Clients match the host against this extension rather than the common name. The DNS prefix
    // means that the host must be a name and not an IP address.
    const Owned<X509_EXTENSION> hostNames(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + options.host).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(certificate.get(), hostNames.get(), -1);

    // Last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::string ToPem(X509* certificate)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text points into the BIO's own memory, so it is copied before the BIO is freed.
    return {text, static_cast<std::size_t>(size)};
}

} // namespace

Certificate::Certificate(const CertificateOptions& options)
    : context(SSL_CTX_new(TLS_server_method())),
      pemFile(std::filesystem::temp_directory_path() / ("test-server-" + Crypto::NewGuid() + ".pem"))
{
    // The context takes references of its own to the key and the certificate, so these owners may
    // let go at the end of the constructor.
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = Issue(key.get(), options);
    // The curves with fast arithmetic first: a handshake on another costs a millisecond or more of each side.
    if (SSL_CTX_use_certificate(context, certificate.get()) != 1 || SSL_CTX_use_PrivateKey(context, key.get()) != 1 ||
        SSL_CTX_set1_groups_list(context, "X25519:P-256") != 1 || !Files::Write(pemFile, ToPem(certificate.get())))
        throw std::runtime_error("Cannot make a certificate");
}

Certificate::~Certificate()
{
    Files::Remove(pemFile);
    SSL_CTX_free(context);
}

} // namespace Engine::Testing
