/*
 * Sends one message per call as a JSON POST through a fresh libcurl handle, and reports success
 * only for a completed transfer with a 2xx status.
 */
#include "server/gateways/HttpSmsSender.h"

#include <curl/curl.h>

#include <nlohmann/json.hpp>

namespace brisko {

HttpSmsSender::HttpSmsSender(std::string gatewayUrl) : mGatewayUrl(std::move(gatewayUrl)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool HttpSmsSender::Send(const SmsMessage& message) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  const std::string body = nlohmann::ordered_json{{"to", message.to}, {"text", message.text}}.dump();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, mGatewayUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps this pointer without copying, so body must outlive the transfer.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
  // Keeps libcurl from using signals for timeouts, which is unsuitable in a threaded process.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Discards the answer's body; returning less than the full size would make the transfer fail.
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  long status = 0;
  const bool sent = curl_easy_perform(curl) == CURLE_OK &&
                    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
                    status < 300;
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return sent;
}

}  // namespace brisko
