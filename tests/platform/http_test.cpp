/*
 * Sends the HTTP client to two loopback servers, one with TLS and one without, to see which
 * redirects it follows. A certificate is made on the spot and written to files, from which the TLS
 * server starts and which the first client accepts. A redirect may lead from plain to TLS or stay
 * on TLS, but not lead from TLS to plain.
 */
#include "platform/files.h"
#include "platform/http.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>

namespace {

using httplib::Request;
using httplib::Response;

// A key and a certificate for 127.0.0.1, made for this run, which only what is given the file trusts.
class LoopbackCertificate {
public:
    LoopbackCertificate() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // Versions are counted from 0, so 2 means X.509 version 3, the one that allows extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -HOUR);
        X509_gmtime_adj(X509_getm_notAfter(certificate), HOUR);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same, so the certificate is its own root; hence CA:TRUE
        // below.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        // Clients compare the host with the subject alternative name, and a numeric address needs
        // an IP entry there.
        for (const auto& [kind, value] :
             {std::pair(NID_subject_alt_name, "IP:127.0.0.1"), std::pair(NID_basic_constraints, "critical,CA:TRUE")}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
            // Adds a copy at the end, so the extension is still ours to free.
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Has to come after all the fields are set, since the signature covers them.
        X509_sign(certificate, key, EVP_sha256());

        FILE* file = std::fopen(certificateFile.c_str(), "w");
        PEM_write_X509(file, certificate);
        std::fclose(file);
        file = std::fopen(keyFile.c_str(), "w");
        // No cipher is given, so the key can be loaded without a password.
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(file);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    static constexpr long HOUR = 3600;
    // Must precede the two paths, which are built from it; all are ready before the constructor's
    // body runs.
    platform::TemporaryFolder folder;
    const std::string certificateFile = folder.name() + "/certificate.pem";
    const std::string keyFile = folder.name() + "/key.pem";
};

// Drives the client by hand until the callback has filled the answer. There is no limit here, so
// it relies on failed requests being answered too, with status 0.
platform::HttpResponse fetch(platform::Http& http, const std::string& url) {
    std::optional<platform::HttpResponse> answer;
    http.start(platform::HttpRequest::get(url), [&](const platform::HttpResponse& response) { answer = response; });
    while (!answer) {
        http.wait(0.1);
        http.poll();
    }
    return *answer;
}

TEST(HttpTest, ARedirectKeepsARequestOverTlsOnTls) {
    const LoopbackCertificate certificate;
    LoopbackTlsServer secure(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    LoopbackServer plain;
    // Raised on a server thread and read by the test, hence atomic. Only /echo counts, not the
    // redirect from /up.
    std::atomic<int> plainAnswers = 0;
    const auto answer = [](const char* text) {
        return [text](const Request&, Response& response) { response.set_content(text, "text/plain"); };
    };
    secure.Get("/echo", answer("secure"));
    plain.Get("/echo", [&](const Request&, Response& response) {
        ++plainAnswers;
        response.set_content("plain", "text/plain");
    });
    const std::string secureHost = secure.start();
    const std::string plainHost = plain.start();
    // The redirects need the hosts that start() returns, so they are added after it.
    secure.Get("/across", [&](const Request&, Response& response) { response.set_redirect(secureHost + "/echo"); });
    secure.Get("/down", [&](const Request&, Response& response) { response.set_redirect(plainHost + "/echo"); });
    plain.Get("/up", [&](const Request&, Response& response) { response.set_redirect(secureHost + "/echo"); });

    platform::Http http(certificate.certificateFile);
    EXPECT_EQ(fetch(http, secureHost + "/across").body, "secure");
    EXPECT_EQ(fetch(http, plainHost + "/up").body, "secure");
    const platform::HttpResponse down = fetch(http, secureHost + "/down");
    EXPECT_EQ(std::pair(down.status, down.body), std::pair(0, std::string()));
    EXPECT_NE(down.error, "");
    // The plain server was not even asked, so nothing of the request went out unencrypted.
    EXPECT_EQ(plainAnswers, 0);

    // Nothing else is trusted for it.
    platform::Http untrusting;
    EXPECT_EQ(fetch(untrusting, secureHost + "/echo").status, 0);
}

} // namespace
