/*
 * Sends requests to a running service on both backends and checks the status codes for unknown
 * routes, wrong methods, oversized input and reused connections. A refusal has to arrive as a real
 * HTTP answer, so the oversized cases first assert that a reply exists and then read its status.
 */
#include "ServiceFixture.h"

namespace brisko::testing {
namespace {

class HttpLimits : public ServiceTest {};
BRISKO_ON_BOTH_BACKENDS(HttpLimits);

TEST_P(HttpLimits, UnknownPathsWrongMethodsAndStartupChecks) {
  EXPECT_EQ(Get("/v2/nothing")->status, 404);
  EXPECT_EQ(Get("/v2/play/end/")->status, 404);
  auto wrongMethod = Get("/v2/user");
  EXPECT_EQ(wrongMethod->status, 405);
  EXPECT_EQ(wrongMethod->get_header_value("Allow"), "POST");
  EXPECT_EQ(Post("/v2/play/leaderboard", "")->status, 405);
  EXPECT_EQ(Get("/v3/v1/xyz")->status, 202);
  auto health = Get(mSettings.healthPath);
  EXPECT_EQ(health->status, 200);
  EXPECT_NE(health->body.find("\"force_update\":false"), std::string::npos);
}

TEST_P(HttpLimits, OversizedBodiesAndHeadersAreRefused) {
  const std::string token = LoginAs("771234567");
  // 1 << 20 is 1,048,576 bytes of padding, so the body passes 1 MiB although its score field is
  // well formed.
  auto huge = Post("/v2/play/end/" + std::string(32, 'a'), "score=1&pad=" + std::string(1 << 20, 'x'), token);
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
  // The value alone is one byte over the limit, whatever the other headers add.
  httplib::Headers headers{{"X-Padding", std::string(mSettings.maxHeaderBytes + 1, 'y')}};
  auto longHeader = mClient->Get("/v3/v1/xyz", headers);
  ASSERT_TRUE(longHeader);
  EXPECT_EQ(longHeader->status, 431);
  EXPECT_EQ(Get("/v3/v1/xyz")->status, 202) << "the service keeps serving";
}

TEST_P(HttpLimits, KeepAliveServesManyRequestsOnOneConnection) {
  // The client opens a new socket only when the service has closed the last one.
  int connections = 0;
  // This callback replaces httplib's own, so it calls default_socket_options to keep the usual
  // socket setup.
  mClient->set_socket_options([&connections](socket_t socket) {
    ++connections;
    httplib::default_socket_options(socket);
  });
  mClient->set_keep_alive(true);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Get("/v3/v1/xyz")->status, 202);
  EXPECT_EQ(connections, 1);
}

}  // namespace
}  // namespace brisko::testing
