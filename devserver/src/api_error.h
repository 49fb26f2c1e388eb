#pragma once

#include "database.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace devserver {

// Thrown by handlers and helpers; the router turns it into the response {"detail": ...}.
class ApiError final : public std::runtime_error
{
public:
    ApiError(int status, Json detail);

    [[nodiscard]] int status() const { return _status; }
    [[nodiscard]] const Json &detail() const { return _detail; }

private:
    int _status = 500;
    Json _detail;
};

// {"detail": "<text>"} with the given status.
[[noreturn]] void fail(int status, const std::string &detail);
// 422 {"detail": [{"loc": [...], "msg": "<text>", "type": "<type>"}]}
[[noreturn]] void failValidation(const std::string &message, std::vector<std::string> location = { "body" },
    const std::string &type = "value_error");
[[noreturn]] void failNotFound(const std::string &detail = "Not Found");
[[noreturn]] void failForbidden(const std::string &detail = "ليست لديك صلاحية لهذا الإجراء");

} // namespace devserver
