/*
 * Throws the exceptions that end a request with an HTTP error. No helper returns, so callers use
 * them as guards with nothing after them; failNotFound and failForbidden go through fail, while
 * the other two build a richer ApiError themselves.
 */
#include "api_error.h"

namespace devserver {

ApiError::ApiError(int status, Json detail, std::vector<std::pair<std::string, std::string>> headers)
    : std::runtime_error("api error " + std::to_string(status))
    , _status(status)
    , _detail(std::move(detail))
    , _headers(std::move(headers))
{ }

void fail(int status, const std::string &detail)
{
    throw ApiError(status, detail);
}

void failValidation(const std::string &message, std::vector<std::string> location, const std::string &type)
{
    Json entry = Json::object();
    entry["loc"] = std::move(location);
    entry["msg"] = message;
    entry["type"] = type;
    // The detail is a list even though one call reports one problem.
    throw ApiError(422, Json::array({entry}));
}

void failTooManyRequests(const std::string &detail, long long retryAfterSeconds)
{
    throw ApiError(429, detail, {{"Retry-After", std::to_string(retryAfterSeconds)}});
}

void failNotFound(const std::string &detail)
{
    fail(404, detail);
}

void failForbidden(const std::string &detail)
{
    fail(403, detail);
}

} // namespace devserver
