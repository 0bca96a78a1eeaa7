/*
 * Checks certificate and redirect rules of HTTPS requests against loopback servers with their own
 * certificates. Which certificates are trusted is one setting shared by all requests, so each test
 * changes it through a guard that puts the old path back. The results are compared with what a
 * plain HTTP server received, to tell a refused request from one that was sent and then failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/http.h"
#include "tests/engine/http/safety_timeout.h"
#include "tests/support/loopback_server.h"
#include "tests/support/tls_loopback_server.h"

using engine::Http;
using engine::HttpErrorKind;
using engine::HttpResult;
using test_support::TlsLoopbackServer;

namespace {

HttpResult GetOverTls(const std::string& url) { return Http::Fetch({.url = url, .timeoutSeconds = kSafetyTimeout}); }

// Trusts the given certificate file for the length of a scope. The old path is read in the
// initializer, before the constructor body replaces it. Copying is ruled out because a second
// destructor would restore the path again, perhaps over a newer setting.
class TrustedBundle {
 public:
  explicit TrustedBundle(const std::string& path) : previous_(Http::CaBundlePath()) { Http::SetCaBundlePath(path); }
  ~TrustedBundle() { Http::SetCaBundlePath(previous_); }
  TrustedBundle(const TrustedBundle&) = delete;
  TrustedBundle& operator=(const TrustedBundle&) = delete;

 private:
  std::string previous_;
};

}  // namespace

TEST(HttpTls, AServerMustHaveATrustedCertificateForItsOwnName) {
  TlsLoopbackServer server("127.0.0.1");
  // This certificate is issued for a name other than the address the server is reached at.
  TlsLoopbackServer misnamed("other.invalid");

  const HttpResult untrusted = GetOverTls(server.Url("/x"));
  EXPECT_EQ(untrusted.kind, HttpErrorKind::Network);
  EXPECT_TRUE(untrusted.body.empty());
  {
    TrustedBundle trust(server.certificatePath());
    const HttpResult trusted = GetOverTls(server.Url("/x"));
    EXPECT_EQ(trusted.kind, HttpErrorKind::None) << trusted.errorText;
    EXPECT_EQ(trusted.body, "secure");
  }
  {
    // The certificate itself is trusted here, which leaves the name as the only reason for the
    // failure.
    TrustedBundle trust(misnamed.certificatePath());
    const HttpResult wrongHost = GetOverTls(misnamed.Url("/x"));
    EXPECT_EQ(wrongHost.kind, HttpErrorKind::Network);
    EXPECT_TRUE(wrongHost.body.empty());
  }
}

// However the scheme is spelt: libcurl takes "HTTPS://" for https as well.
TEST(HttpTls, ASecureRequestIsNeverSentOnInTheClear) {
  TlsLoopbackServer server("127.0.0.1");
  test_support::LoopbackServer clear;
  clear.Answer("/landing", {.body = "in the clear"});
  TrustedBundle trust(server.certificatePath());

  for (const char* scheme : {"https", "HTTPS", "Https"}) {
    SCOPED_TRACE(scheme);
    const auto spelt = [&](const std::string& path) {
      return scheme + server.Url(path).substr(std::string("https").size());
    };
    const HttpResult downgraded = GetOverTls(spelt("/x?redirect=" + clear.Url("/landing")));
    EXPECT_EQ(downgraded.kind, HttpErrorKind::Network);
    // A failed result is not enough: the plain server must not have seen the request at all.
    EXPECT_TRUE(clear.Received().empty());

    // The same redirect to a secure address succeeds, so it is the change to plain HTTP that is
    // refused and not redirects as such.
    const HttpResult staysSecure = GetOverTls(spelt("/x?redirect=" + server.Url("/y")));
    EXPECT_EQ(staysSecure.kind, HttpErrorKind::None) << staysSecure.errorText;
    EXPECT_EQ(staysSecure.body, "secure");
  }
}
