/*
 * Runs an HTTPS server whose key and certificate are made anew for each instance. The constructor
 * creates a temporary folder, writes both as PEM files there, loads them into the server and then
 * starts it on a thread. A failed step throws through Check, so a test never gets a server without
 * a usable certificate. The destructor stops the server, joins the thread and then deletes the
 * folder.
 */
#include "tests/support/tls_loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "tests/support/serve_on_loopback.h"

namespace test_support {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("tls loopback server: ") + what);
}

// The callback returns OpenSSL's result, 1 for success. The file is closed before that result is
// checked, so a throw does not leak the handle.
void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.c_str(), "w");
  Check(file != nullptr, "cannot write a PEM file");
  const int ok = write(file);
  std::fclose(file);
  Check(ok == 1, "cannot encode a PEM file");
}

void MakeCertificate(const std::filesystem::path& folder, const std::string& host) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  Check(key != nullptr, "cannot make a key");
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from an hour ago until a day from now, so a small clock difference does not matter.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
  const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
  const std::string altName = (isAddress ? "IP:" : "DNS:") + host;
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altName}, std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "cannot make a certificate extension");
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_add_ext(cert.get(), extension, -1);
    X509_EXTENSION_free(extension);
  }
  // Signing covers all the fields set above, so it comes last. It returns the signature's size,
  // hence > 0 and not == 1.
  Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "cannot sign the certificate");
  WritePem(folder / "cert.pem", [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
  // No cipher and no passphrase, so the server can load the key without asking for one.
  WritePem(folder / "key.pem", [&](FILE* f) {
    return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

}  // namespace

TlsLoopbackServer::TlsLoopbackServer(const std::string& certifiedHost) {
  std::string pattern = (std::filesystem::temp_directory_path() / "temple-tls-XXXXXX").string();
  Check(mkdtemp(pattern.data()) != nullptr, "cannot make a folder");
  folder_ = pattern;
  MakeCertificate(folder_, certifiedHost);
  server_ = std::make_unique<httplib::SSLServer>(certificatePath().c_str(), (folder_ / "key.pem").c_str());
  // The SSLServer constructor does not throw on a bad key or certificate; is_valid tells.
  Check(server_->is_valid(), "cannot load the certificate");
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", [](const httplib::Request& req, httplib::Response& res) {
    if (req.has_param("redirect")) {
      res.set_redirect(req.get_param_value("redirect"));
      return;
    }
    res.set_content("secure", "text/plain");
  });
  port_ = ServeOnLoopback(*server_, thread_, "tls loopback server");
}

TlsLoopbackServer::~TlsLoopbackServer() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string TlsLoopbackServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace test_support
