/*
 * Starts the service as a process with a folder of web files and requests them over raw HTTP, to
 * check types, caching, compressed copies and revalidation, and that paths cannot reach outside
 * the folder. SetUp writes the files, a test picks the options with Start, and Get then sends one
 * request. Fetch neither follows redirects nor unpacks bodies, so the tests see exactly what the
 * service sent. The game's own calls are tried on the same port, with and without the folder.
 */
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "ServiceProcess.h"

namespace brisko::testing {
namespace {

namespace fs = std::filesystem;
namespace http = boost::beast::http;
using Headers = std::vector<std::pair<http::field, std::string>>;

struct Reply {
  unsigned status = 0;
  http::fields headers;
  std::string body;
  // A header that was not sent gives an empty string, which the tests use to check that there is
  // no Content-Encoding.
  [[nodiscard]] std::string Header(http::field field) const { return std::string(headers[field]); }
};

// One GET on a connection of its own, the target sent byte for byte and
// the body as it came (still compressed).
Reply Fetch(std::uint16_t port, const std::string& target, const Headers& headers = {}) {
  // The connect, write and read below take no error code, so a failure throws and ends the test; a
  // Reply that is returned is a full answer.
  boost::asio::io_context context;
  boost::beast::tcp_stream stream(context);
  stream.expires_after(std::chrono::seconds(10));
  stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
  // 11 stands for HTTP/1.1. Beast sends the target as given, so dots and percent signs reach the
  // service unchanged, where many clients would tidy them first.
  http::request<http::empty_body> request{http::verb::get, target, 11};
  request.set(http::field::host, "127.0.0.1");
  for (const auto& [field, value] : headers) request.set(field, value);
  http::write(stream, request);
  boost::beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  return {response.result_int(), response.base(), std::move(response.body())};
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is written out and closed by the end of this statement.
  // Code that sets its time right afterwards relies on that.
  std::ofstream(path, std::ios::binary) << bytes;
}

// `brisko-service serve --web site` on a fresh SQLite file: a browser
// build's folder (the page, the program, its data, a copy compressed at
// build time) beside a file outside it that must never be served.
class WebFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    mDir = MakeTempDir();
    mSite = mDir / "site";
    Write(mSite / "index.html", "<!doctype html><title>Brisko</title>");
    Write(mSite / "brisko.js", "console.log('brisko');");
    // The length is given because the text begins with a NUL byte; without it the string would end
    // there and be empty.
    Write(mSite / "brisko.wasm", std::string("\0asm\1\0\0\0", 8));
    // Readable text in place of real gzip data: the body alone then shows which of the two files
    // was sent, and that it was passed on as it is.
    Write(mSite / "brisko.wasm.gz", "gzip of brisko.wasm");
    // The one file with a hash-like part in its name, and the one the caching test expects to be
    // kept for a year (365 x 86400 = 31536000 seconds). The others have to be checked again on
    // each use.
    Write(mSite / "brisko.3f9a1c07.data", "packed assets");
    Write(mSite / "levels" / "index.html", "<p>levels</p>");
    Write(mSite / ".hidden", "hidden");
    Write(mDir / "secret.txt", "outside the folder");
    // The link lies inside the folder but points out of it, so a check of the path's text alone
    // would let it through.
    fs::create_symlink(mDir / "secret.txt", mSite / "leak.txt");
    // A compressed copy older than its file is from an earlier build.
    Write(mSite / "stale.js", "fresh");
    Write(mSite / "stale.js.gz", "old gzip");
    // Both files were written a moment ago, so the age is set by hand: the copy is made an hour
    // older than its source.
    fs::last_write_time(mSite / "stale.js.gz", fs::last_write_time(mSite / "stale.js") - std::chrono::hours(1));
  }
  void TearDown() override {
    // The process is stopped before the folder with its database and files is removed.
    mService.reset();
    fs::remove_all(mDir);
  }
  // Left out of SetUp because the tests serve with different options. Get may be called only after
  // it, since mService is null until then.
  void Start(const std::vector<std::string>& serveExtra) {
    mService = std::make_unique<ServiceProcess>(mDir, "sqlite:" + (mDir / "brisko.db").string(),
                                                std::vector<std::string>{}, 0, serveExtra);
  }
  Reply Get(const std::string& path, const Headers& headers = {}) { return Fetch(mService->port, path, headers); }

  fs::path mDir;
  fs::path mSite;
  std::unique_ptr<ServiceProcess> mService;
};

TEST_F(WebFolder, FilesGoOutWithTheirTypeCachingAndEncoding) {
  Start({"--web", "site"});
  struct Case {
    std::string path;
    std::string acceptEncoding;
    std::string type;
    std::string encoding;  // Content-Encoding, empty for none
    std::string cache;
    std::string body;
  };
  const std::string gzip = "gzip, deflate, br";
  // brisko.wasm is asked for in four ways: gzip listed, no header, gzip ruled out by q=0, and the
  // wildcard, which allows gzip too. brisko.js has no compressed copy and stale.js has an outdated
  // one, so both go out plain even to a client that takes gzip.
  const std::vector<Case> cases = {
      {"/play/", gzip, "text/html; charset=utf-8", "", "no-cache", "<!doctype html><title>Brisko</title>"},
      {"/play/index.html", "", "text/html; charset=utf-8", "", "no-cache", "<!doctype html><title>Brisko</title>"},
      {"/play/levels/", "", "text/html; charset=utf-8", "", "no-cache", "<p>levels</p>"},
      {"/play/brisko.js", gzip, "text/javascript; charset=utf-8", "", "no-cache", "console.log('brisko');"},
      {"/play/brisko.wasm", gzip, "application/wasm", "gzip", "no-cache", "gzip of brisko.wasm"},
      {"/play/brisko.wasm", "", "application/wasm", "", "no-cache", std::string("\0asm\1\0\0\0", 8)},
      {"/play/brisko.wasm", "gzip;q=0, identity", "application/wasm", "", "no-cache", std::string("\0asm\1\0\0\0", 8)},
      {"/play/brisko.wasm", "*", "application/wasm", "gzip", "no-cache", "gzip of brisko.wasm"},
      {"/play/stale.js", gzip, "text/javascript; charset=utf-8", "", "no-cache", "fresh"},
      {"/play/brisko.3f9a1c07.data", gzip, "application/octet-stream", "", "public, max-age=31536000, immutable",
       "packed assets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " accepting '" + c.acceptEncoding + "'");
    Headers headers;
    // An empty entry means that the header is left out altogether, not sent without a value.
    if (!c.acceptEncoding.empty()) headers.emplace_back(http::field::accept_encoding, c.acceptEncoding);
    const Reply reply = Get(c.path, headers);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.Header(http::field::content_type), c.type);
    EXPECT_EQ(reply.Header(http::field::content_encoding), c.encoding);
    EXPECT_EQ(reply.Header(http::field::cache_control), c.cache);
    // Expected on plain answers too: a cache between service and browser must know that the same
    // address can have another body for another client.
    EXPECT_EQ(reply.Header(http::field::vary), "Accept-Encoding");
    EXPECT_FALSE(reply.Header(http::field::last_modified).empty());
    EXPECT_EQ(reply.body, c.body);
  }
  // Beside the files, the game's calls on the same port.
  EXPECT_EQ(Get("/v3/v1/xyz").status, 202);
  EXPECT_EQ(Get("/play").status, 301);
  EXPECT_EQ(Get("/play").Header(http::field::location), "/play/");
  // The redirect to a subfolder is relative: resolved against /play/levels, "levels/" gives
  // /play/levels/. The slash matters because a page's relative links are resolved from the last
  // one.
  EXPECT_EQ(Get("/play/levels").Header(http::field::location), "levels/");
}

TEST_F(WebFolder, AnUnchangedFileIsNotSentAgainARebuiltOneIs) {
  Start({"--web", "site"});
  const Headers gzip{{http::field::accept_encoding, "gzip"}};
  const std::string plainTag = Get("/play/brisko.wasm").Header(http::field::etag);
  const std::string gzipTag = Get("/play/brisko.wasm", gzip).Header(http::field::etag);
  ASSERT_FALSE(plainTag.empty());
  EXPECT_NE(plainTag, gzipTag) << "the compressed copy is another representation";

  const Reply again = Get("/play/brisko.wasm", {{http::field::if_none_match, plainTag}});
  EXPECT_EQ(again.status, 304);
  EXPECT_TRUE(again.body.empty());
  EXPECT_EQ(again.Header(http::field::etag), plainTag);
  // The client holds the compressed copy but no longer accepts gzip, so the plain file is due. Its
  // tag differs, and a 304 would leave the client with a body it cannot use.
  EXPECT_EQ(Get("/play/brisko.wasm", {{http::field::if_none_match, gzipTag}}).status, 200);

  // The page rebuilt with other contents gets another tag: the cached copy is replaced.
  const std::string pageTag = Get("/play/").Header(http::field::etag);
  Write(mSite / "index.html", "<!doctype html><title>Brisko, rebuilt</title>");
  // Moves the time on by two seconds, so the file counts as changed even where file times are
  // coarse and both writes fall into the same tick.
  fs::last_write_time(mSite / "index.html", fs::last_write_time(mSite / "index.html") + std::chrono::seconds(2));
  const Reply rebuilt = Get("/play/", {{http::field::if_none_match, pageTag}});
  EXPECT_EQ(rebuilt.status, 200);
  EXPECT_EQ(rebuilt.body, "<!doctype html><title>Brisko, rebuilt</title>");
}

TEST_F(WebFolder, NoRequestPathLeavesTheFolder) {
  Start({"--web", "site"});
  // Paths as an attacker sends them: climbing out, encoded, doubled,
  // absolute, hidden names, a link out, a NUL, a backslash.
  const std::vector<std::string> paths = {
      "/play/../secret.txt",
      "/play/%2e%2e/secret.txt",
      "/play/%2E%2E%2Fsecret.txt",
      "/play/levels/../../secret.txt",
      "/play/levels/%2e%2e/%2e%2e/secret.txt",
      "/play/./index.html",
      "/play//etc/passwd",
      "/play/%2fetc%2fpasswd",
      "/play/..%5csecret.txt",
      "/play/leak.txt",
      "/play/.hidden",
      "/play/index.html%00.js",
      "/play/nothing.js",
      "/play/%zz",
      "/play/%2",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Reply reply = Get(path);
    // Either refusal will do, since some paths are malformed and others just name nothing that may
    // be served. Even /play/./index.html is refused, though that file exists.
    EXPECT_TRUE(reply.status == 404 || reply.status == 400) << reply.status;
    EXPECT_EQ(reply.body.find("outside the folder"), std::string::npos);
    // The password file of a Unix system normally has a line starting with "root:", so this
    // catches the two paths that aim at it.
    EXPECT_EQ(reply.body.find("root:"), std::string::npos);
  }
  EXPECT_EQ(Get("/play/index.html").status, 200) << "the service keeps serving";
}

TEST_F(WebFolder, NothingIsServedUnlessAsked) {
  // The site folder is on disk here as well, so the 404s come from the missing option and not from
  // missing files.
  Start({});
  EXPECT_EQ(Get("/play/").status, 404);
  EXPECT_EQ(Get("/play/index.html").status, 404);
  EXPECT_EQ(Get("/v3/v1/xyz").status, 202);
}

}  // namespace
}  // namespace brisko::testing
