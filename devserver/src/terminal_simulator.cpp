/*
 * Plays an attendance terminal over HTTP: a command posted to /api is matched to the stored
 * terminal whose lan_ip equals this simulator's own host and port, its password is compared, and
 * the current time is returned. start binds the port and then leaves the serving loop to a thread;
 * stop ends the loop and joins that thread.
 */
#include "terminal_simulator.h"

#include "crypto.h"
#include "database.h"
#include "employee_day.h"
#include "json_depth.h"
#include "wire.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace devserver {

struct TerminalSimulator::Impl
{
    Database db;
    const ServerClock &clock;
    std::string host;
    // Zero asks for any free port; start then puts the real one here, and answer needs it to find
    // its terminal.
    int port = 0;
    httplib::Server http;
    std::thread thread;

    Impl(const std::string &dbPath, std::string h, int p, const ServerClock &serverClock)
        : db(dbPath)
        , clock(serverClock)
        , host(std::move(h))
        , port(p)
    { }

    [[nodiscard]] Json answer(const std::string &body)
    {
        bool tooDeep = false;
        const Json request = parseWithinDepth(body, tooDeep);
        if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
            return {{"result", false}, {"reason", "bad request"}};
        const std::string address = host + ":" + std::to_string(port);
        const auto terminal
            = db.queryOne("SELECT id, api_password FROM fingerprint_terminals WHERE lan_ip = ?", {address});
        const std::string password
            = request.value("password", Json("")).is_string() ? request["password"].get<std::string>() : std::string();
        // An unknown address and a wrong password get the same reply.
        if (!terminal || !(*terminal)["api_password"].is_string()
            || !crypto::constantTimeEquals(password, (*terminal)["api_password"].get<std::string>()))
            return {{"result", false}, {"reason", "password error"}};
        if (request["cmd"] != "gettime")
            return {{"result", false}, {"reason", "unsupported command"}};
        const std::string now = clock.isoNow();
        db.execute("UPDATE fingerprint_terminals SET last_seen_at = ? WHERE id = ?", {now, (*terminal)["id"]});
        const auto wall = orgWallOf(now);
        // The seconds are cut from the clock's text: in 2025-03-02T08:15:42 the three characters
        // from index 16 are ":42". Only date, hour and minute need converting to wall time.
        return {{"result", true}, {"time", wall ? wall->date + " " + hhmm(wall->minutes) + now.substr(16, 3) : now}};
    }
};

TerminalSimulator::TerminalSimulator(const std::string &dbPath, std::string host, int port, const ServerClock &clock)
    : _impl(std::make_unique<Impl>(dbPath, std::move(host), port, clock))
{
    _impl->http.Post("/api", [this](const httplib::Request &req, httplib::Response &res) {
        res.set_content(_impl->answer(req.body).dump(), "application/json");
    });
}

TerminalSimulator::~TerminalSimulator()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    stop();
}

int TerminalSimulator::start()
{
    Impl &impl = *_impl;
    // Binding happens before the thread starts, so the caller gets the real port or the exception.
    if (impl.port == 0)
        impl.port = impl.http.bind_to_any_port(impl.host);
    else if (!impl.http.bind_to_port(impl.host, impl.port))
        impl.port = -1;
    if (impl.port <= 0)
        throw std::runtime_error("cannot bind the terminal simulator to " + impl.host);
    impl.thread = std::thread([&impl] { impl.http.listen_after_bind(); });
    return impl.port;
}

void TerminalSimulator::stop()
{
    _impl->http.stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
}

} // namespace devserver
