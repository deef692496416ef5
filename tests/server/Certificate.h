#pragma once

#include <string>

struct ssl_ctx_st;

namespace Engine::Testing {

struct CertificateOptions {
    std::string host = "localhost";
    bool isExpired = false;
};

// A new self-signed certificate. Its key never leaves memory; its public part is in a file for as long as it lives.
class Certificate {
public:
    explicit Certificate(const CertificateOptions& options);
    ~Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    // What a client must trust to accept it.
    const std::string& PemFile() const { return pemFile; }
    // A TLS server context that presents it.
    ssl_ctx_st* Context() const { return context; }

private:
    ssl_ctx_st* context;
    std::string pemFile;
};

} // namespace Engine::Testing
