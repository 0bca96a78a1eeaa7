#pragma once
// An HTTPS server on 127.0.0.1 with a freshly made self-signed certificate, for tests of
// certificate checks. Every GET answers 200 "secure", except one with a query
// "redirect=URL", which is sent on to that URL.
//
//   test_support::TlsLoopbackServer server("127.0.0.1");
//   ... request server.Url("/x") trusting server.certificatePath() ...
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace test_support {

class TlsLoopbackServer {
 public:
  // The certificate names this host (an IP address or a DNS name).
  explicit TlsLoopbackServer(const std::string& certifiedHost);
  ~TlsLoopbackServer();
  TlsLoopbackServer(const TlsLoopbackServer&) = delete;
  TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

  // "https://127.0.0.1:<port>" + path
  std::string Url(const std::string& path) const;
  // The certificate in PEM; being self-signed, it is also the CA bundle that trusts it.
  std::string certificatePath() const { return (folder_ / "cert.pem").string(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace test_support
