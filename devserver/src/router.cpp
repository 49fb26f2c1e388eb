/*
 * Turns handlers into HTTP callbacks and registers them on the server. For each request the
 * callback records the body, builds a RequestContext, checks the token unless the route is public,
 * then runs the handler. An ApiError, ConstraintViolation or other std::exception thrown on the
 * way becomes a JSON answer with a "detail" field.
 */
#include "router.h"
#include "wire.h"

#include "api_error.h"
#include "constraint_refusal.h"
#include "request_recorder.h"

#include <httplib.h>

#include <iostream>

namespace devserver {

namespace {

void sendError(httplib::Response &res, int status, const Json &detail)
{
    res.status = status;
    res.set_content(Json {{"detail", detail}}.dump(), wire::kJsonContentType);
}

void sendApiError(httplib::Response &res, const ApiError &error)
{
    // Headers the handler set before throwing must not stay on the error answer. Clearing has to
    // come first, since set_header and set_content then add the ones the error needs.
    res.headers.clear();
    for (const auto &[name, value] : error.headers())
        res.set_header(name, value);
    sendError(res, error.status(), error.detail());
}

} // namespace

Router::Router(httplib::Server &http, ServerState &state)
    : _http(http)
    , _state(state)
{ }

std::function<void(const httplib::Request &, httplib::Response &)> Router::_wrap(Handler handler, Access access) const
{
    // The callback holds the state by reference and does not hold the Router, so the state must
    // outlive the server's use of the callback.
    ServerState &state = _state;
    return [handler = std::move(handler), access, &state](const httplib::Request &req, httplib::Response &res) {
        // Runs before authentication, so the body of a request refused with 401 is recorded too.
        recordRequestBody(state, req);
        try {
            RequestContext ctx(req, res, state);
            if (access == Access::Token)
                ctx.authenticate();
            handler(ctx);
        } catch (const ApiError &error) {
            sendApiError(res, error);
        } catch (const ConstraintViolation &violation) {
            sendApiError(res, constraintRefusal(violation));
        } catch (const std::exception &error) {
            // The cause goes to stderr only; the client gets a fixed message.
            std::cerr << "devserver: " << req.method << " " << req.path << " failed: " << error.what() << "\n";
            res.headers.clear();
            sendError(res, 500, "خطأ داخلي في الخادم");
        }
    };
}

void Router::get(const std::string &pattern, Handler handler, Access access)
{
    // The key is the method, a space and the exact pattern text, so "GET /branches" omits only
    // that route. An omitted route reaches neither the route list nor the server.
    if (_state.options.omittedRoutes.count("GET " + pattern))
        return;
    _state.routes.emplace_back("GET", pattern);
    _http.Get(pattern, _wrap(std::move(handler), access));
}

void Router::post(const std::string &pattern, Handler handler, Access access)
{
    if (_state.options.omittedRoutes.count("POST " + pattern))
        return;
    _state.routes.emplace_back("POST", pattern);
    _http.Post(pattern, _wrap(std::move(handler), access));
}

void Router::put(const std::string &pattern, Handler handler, Access access)
{
    if (_state.options.omittedRoutes.count("PUT " + pattern))
        return;
    _state.routes.emplace_back("PUT", pattern);
    _http.Put(pattern, _wrap(std::move(handler), access));
}

void Router::patch(const std::string &pattern, Handler handler, Access access)
{
    if (_state.options.omittedRoutes.count("PATCH " + pattern))
        return;
    _state.routes.emplace_back("PATCH", pattern);
    _http.Patch(pattern, _wrap(std::move(handler), access));
}

void Router::del(const std::string &pattern, Handler handler, Access access)
{
    if (_state.options.omittedRoutes.count("DELETE " + pattern))
        return;
    _state.routes.emplace_back("DELETE", pattern);
    _http.Delete(pattern, _wrap(std::move(handler), access));
}

} // namespace devserver
