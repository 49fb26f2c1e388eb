#include "dev_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <thread>

namespace devserver {

struct DevServer::Impl
{
    ServerOptions options;
    httplib::Server http;
    std::thread thread;
    int port = 0;
};

namespace {

void installErrorHandlers(httplib::Server &http)
{
    http.set_error_handler([](const httplib::Request &, httplib::Response &res) {
        if (res.status == 404 && res.body.empty())
            res.set_content(nlohmann::json{{"detail", "Not Found"}}.dump(), "application/json");
    });
}

} // namespace

DevServer::DevServer(ServerOptions options)
    : _impl(std::make_unique<Impl>())
{
    _impl->options = std::move(options);
    installErrorHandlers(_impl->http);
}

DevServer::~DevServer()
{
    stop();
}

int DevServer::start()
{
    auto &impl = *_impl;
    if (impl.options.port == 0)
        impl.port = impl.http.bind_to_any_port(impl.options.host);
    else
        impl.port = impl.http.bind_to_port(impl.options.host, impl.options.port) ? impl.options.port : -1;
    if (impl.port <= 0)
        throw std::runtime_error("cannot bind " + impl.options.host + ":" + std::to_string(impl.options.port));
    impl.thread = std::thread([&impl] { impl.http.listen_after_bind(); });
    return impl.port;
}

void DevServer::wait()
{
    if (_impl->thread.joinable())
        _impl->thread.join();
}

void DevServer::stop()
{
    if (!_impl)
        return;
    _impl->http.stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
}

int DevServer::port() const
{
    return _impl->port;
}

std::string DevServer::baseUrl() const
{
    return "http://" + _impl->options.host + ":" + std::to_string(_impl->port);
}

} // namespace devserver
