#pragma once

#include "database.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Thrown by handlers and helpers; the router turns it into the response {"detail": ...}.
class ApiError final : public std::runtime_error
{
public:
    ApiError(int status, Json detail, std::vector<std::pair<std::string, std::string>> headers = {});

    [[nodiscard]] int status() const { return _status; }
    [[nodiscard]] const Json &detail() const { return _detail; }
    // Headers the answer carries besides the body (Retry-After).
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>> &headers() const { return _headers; }

private:
    int _status = 500;
    Json _detail;
    std::vector<std::pair<std::string, std::string>> _headers;
};

// {"detail": "<text>"} with the given status.
[[noreturn]] void fail(int status, const std::string &detail);
// 422 {"detail": [{"loc": [...], "msg": "<text>", "type": "<type>"}]}
[[noreturn]] void failValidation(
    const std::string &message, std::vector<std::string> location = {"body"}, const std::string &type = "value_error");
// 429 {"detail": "<text>"} with Retry-After in whole seconds.
[[noreturn]] void failTooManyRequests(const std::string &detail, long long retryAfterSeconds);
[[noreturn]] void failNotFound(const std::string &detail = "Not Found");
[[noreturn]] void failForbidden(const std::string &detail = "ليست لديك صلاحية لهذا الإجراء");

} // namespace devserver
