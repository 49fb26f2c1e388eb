#pragma once

#include "request_context.h"

#include <functional>
#include <string>

namespace httplib {
class Server;
} // namespace httplib

namespace devserver {

// Registers handlers on the HTTP server. Every route checks the bearer token before its handler runs,
// unless it is registered as Access::Public. Handlers answer with ctx.send(...) or throw ApiError
// (fail, failValidation, failNotFound, failForbidden); any other exception becomes a 500 JSON answer.
class Router final
{
public:
    enum class Access { Token, Public };
    using Handler = std::function<void(RequestContext &)>;

    Router(httplib::Server &http, ServerState &state);

    // Patterns are regular expressions over the whole path: R"(/branches/([^/]+))"; ctx.param(1).
    void get(const std::string &pattern, Handler handler, Access access = Access::Token);
    void post(const std::string &pattern, Handler handler, Access access = Access::Token);
    void put(const std::string &pattern, Handler handler, Access access = Access::Token);
    void patch(const std::string &pattern, Handler handler, Access access = Access::Token);
    void del(const std::string &pattern, Handler handler, Access access = Access::Token);

    [[nodiscard]] ServerState &state() const { return _state; }

private:
    [[nodiscard]] std::function<void(const httplib::Request &, httplib::Response &)> _wrap(
        Handler handler, Access access) const;

    httplib::Server &_http;
    ServerState &_state;
};

} // namespace devserver
