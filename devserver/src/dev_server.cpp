/*
 * Assembles the HTTP server and runs it on a background thread. The constructor prepares the
 * database, lets the modules migrate, seed and add their routes, and installs the handlers that
 * log, record and delay answers; start() then binds the port and listens. Handlers and accessors
 * share one state object, which has to outlive the listener, so stop() joins the thread before
 * anything is destroyed.
 */
#include "dev_server.h"

#include "api_error.h"
#include "json_depth.h"
#include "module.h"
#include "request_recorder.h"
#include "router.h"
#include "server_state.h"
#include "wire.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <thread>

namespace devserver {

// Lives on the heap at a fixed address, because the handlers and the listener thread hold
// references into it. The state is declared before the server so that it is destroyed after it.
struct DevServer::Impl
{
    ServerState state;
    httplib::Server http;
    std::thread thread;
    // Set once listening returns, so that start() does not wait forever when the listener ends
    // before it was seen running.
    std::atomic<bool> listenEnded = false;
    int port = 0;
};

namespace {

constexpr const char *kDemoSeededKey = "demo_seeded_at";

// SQLite keeps its log and journal beside the database; leaving an old one there could mix it into
// the new file. This has to run before the database is opened. Errors are ignored, so files that
// cannot be removed stay without notice.
void removeDatabaseFiles(const ServerOptions &options, const std::filesystem::path &uploadsDir)
{
    std::error_code ignored;
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(options.dbPath + suffix, ignored);
    std::filesystem::remove_all(uploadsDir, ignored);
}

Json readDemoAccounts()
{
    std::ifstream file(CORVANTILE_DEMO_SEED_FILE);
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + CORVANTILE_DEMO_SEED_FILE);
    // Parsing without exceptions gives a discarded value for broken JSON, which is no array and so
    // ends in the same error below.
    Json accounts = Json::parse(file, nullptr, false);
    if (!accounts.is_array())
        throw std::runtime_error(std::string("not a JSON array: ") + CORVANTILE_DEMO_SEED_FILE);
    return accounts;
}

// Seeds a database once. The marker is written after the last module, in the same transaction as
// the rows, so a seed that throws does not count as done. Modules run in list order and share one
// DemoSeed, so a later one can build on what an earlier one stored there.
void seedDemo(ServerState &state, const std::vector<Module> &modules)
{
    Database &db = *state.db;
    if (db.meta(kDemoSeededKey))
        return;
    DemoSeed seed(db, state.clock);
    seed.uploadsDir = state.uploadsDir;
    seed.accounts = readDemoAccounts();
    seed.passwordHashIterations = state.options.passwordHashIterations;
    db.transaction([&] {
        for (const auto &module : modules)
            if (module.seedDemo)
                module.seedDemo(seed);
        db.setMeta(kDemoSeededKey, state.clock.isoNow());
    });
}

// Gives failures raised outside the modules the same JSON shape with a detail field.
void installErrorHandlers(httplib::Server &http)
{
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
        // A body that is already there is a handler's own error answer and is kept; only bare
        // statuses, such as an unknown path, get a text here.
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        Json detail;
        switch (res.status) {
        case 404:
            detail = "Not Found";
            break;
        case 413:
            detail = "حجم الطلب أكبر من المسموح";
            break;
        case 400:
            detail = "طلب غير صالح";
            break;
        default:
            detail = "تعذّر تنفيذ الطلب";
        }
        res.set_content(Json {{"detail", detail}}.dump(), wire::kJsonContentType);
        return httplib::Server::HandlerResponse::Handled;
    }));
    // The exception's text stays out of the answer. The body set here also keeps the error handler
    // from replacing it.
    http.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        res.status = 500;
        res.set_content(Json {{"detail", "خطأ داخلي في الخادم"}}.dump(), wire::kJsonContentType);
    });
}

// The request's answer is held back by a delay option; set and read on the thread serving it.
thread_local bool answerDelayed = false;

// Logs the names of the top-level JSON fields and never their values, so passwords and tokens in a
// body stay out of the log. A sign-in could end in "body keys: email, password". A body that is
// not an object adds nothing.
std::string requestLogLine(const httplib::Request &req, const httplib::Response &res)
{
    std::string keys;
    if (req.get_header_value("Content-Type").find("json") != std::string::npos) {
        bool tooDeep = false;
        const Json body = parseWithinDepth(req.body, tooDeep);
        if (body.is_object())
            for (const auto &item : body.items())
                keys += (keys.empty() ? "" : ", ") + item.key();
    }
    return req.method + " " + req.path + " -> " + std::to_string(res.status)
        + (keys.empty() ? "" : "  body keys: " + keys) + "\n";
}

// Runs once an answer has been written out: the request log line, and the count of delayed answers sent.
void installAnswerLogger(httplib::Server &http, ServerState &state)
{
    http.set_logger([&state](const httplib::Request &req, const httplib::Response &res) {
        // Comes before the logging option is looked at, so delayed answers are counted with the
        // log off. The flag is cleared because the thread goes on to serve other requests.
        if (answerDelayed) {
            answerDelayed = false;
            ++state.delayedAnswersWritten;
        }
        if (!state.options.logRequests)
            return;
        const std::string line = requestLogLine(req, res);
        // Requests are served on several threads: one write per line, never interleaved.
        static std::mutex logMutex;
        const std::lock_guard lock(logMutex);
        std::cerr << line << std::flush;
    });
}

// Every request, routed or not, before any handler runs.
void installRequestRecorder(httplib::Server &http, ServerState &state)
{
    http.set_pre_routing_handler([&state](const httplib::Request &req, httplib::Response &) {
        recordRequestStart(state, req);
        // Unhandled lets the request continue to its normal route.
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

} // namespace

// The order matters: options before the clock and paths, a reset before the database is opened,
// all migrations before any seeding, and all routes before start() is called.
DevServer::DevServer(ServerOptions options)
    : _impl(std::make_unique<Impl>())
{
    auto &state = _impl->state;
    state.options = std::move(options);
    state.clock = ServerClock(state.options.clock);
    if (state.options.dbPath.empty())
        throw std::runtime_error("no database path");
    // Without a directory of its own, demo.db keeps its uploads in demo.db-uploads beside it.
    state.uploadsDir = state.options.uploadsDir.empty() ? std::filesystem::path(state.options.dbPath + "-uploads")
                                                        : std::filesystem::path(state.options.uploadsDir);
    if (state.options.reset)
        removeDatabaseFiles(state.options, state.uploadsDir);
    std::filesystem::create_directories(state.uploadsDir);
    // Replaces whatever permissions the directory had, leaving access to the owner alone.
    std::filesystem::permissions(
        state.uploadsDir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

    state.db = std::make_unique<Database>(state.options.dbPath);
    state.tokens = std::make_unique<TokenSigner>(*state.db, state.clock);
    // A limit of 0 for accounts also sets the address limit to 0, whatever the address option
    // says.
    const int accountLimit = state.options.signInFailureLimit;
    state.signIns
        = std::make_unique<SignInLimiter>(accountLimit, accountLimit == 0 ? 0 : state.options.signInAddressFailureLimit,
            std::chrono::seconds(state.options.signInWindowSeconds));
    // Registrations by address only, and each one counts: the addresses' attempts are never given back.
    state.registrations = std::make_unique<SignInLimiter>(
        0, state.options.registrationsPerAddress, std::chrono::seconds(state.options.registrationWindowSeconds));
    const auto modules = serverModules();
    // All tables must exist before the first seed runs, since a module's seed may write to tables
    // that another module creates.
    for (const auto &module : modules)
        if (module.migrate)
            module.migrate(*state.db);
    if (state.options.seedDemo)
        seedDemo(state, modules);

    auto &http = _impl->http;
    http.set_payload_max_length(state.options.maxBodyBytes);
    http.set_keep_alive_timeout(state.options.keepAliveTimeoutSeconds);
    // Headers and body go out in separate writes; without this each keep-alive answer waits ~40 ms for an ACK.
    http.set_tcp_nodelay(true);
    installErrorHandlers(http);
    installAnswerLogger(http, state);
    if (state.options.recordRequests)
        installRequestRecorder(http, state);
    const std::string slowSearch = state.options.delayedRosterSearch;
    const int slowSearchMs = state.options.delayedRosterSearchMs;
    // Compared as text with the query parameter, so page 2 matches "2" but not "02"; a request
    // without a page does not match.
    const std::string slowTasksPage = std::to_string(state.options.delayedTasksPage);
    const int slowTasksPageMs = state.options.delayedTasksPageMs;
    const std::string slowPath = state.options.delayedPath;
    const int slowPathMs = state.options.delayedPathMs;
    // Installed only when a delay or the recording needs it. It runs after the route has done its
    // work and before the answer is written, so a delayed request has already changed the database
    // while its client still waits.
    if (state.options.answerDelayMs > 0 || slowSearchMs > 0 || slowTasksPageMs > 0 || slowPathMs > 0
        || state.options.answerDelayFor || state.options.recordRequests)
        http.set_post_routing_handler([&state, slowSearch, slowSearchMs, slowTasksPage, slowTasksPageMs, slowPath,
                                          slowPathMs](const httplib::Request &request, httplib::Response &) {
            // Delays add up: 100 ms for every answer and 300 ms for this path make 400 ms.
            int wait = state.options.answerDelayMs;
            const std::string_view path = request.path;
            if (slowSearchMs > 0 && path.ends_with("/employees-roster") && request.has_param("search")
                && request.get_param_value("search") == slowSearch)
                wait += slowSearchMs;
            if (slowTasksPageMs > 0 && path.ends_with("/tasks") && request.method == "GET"
                && request.get_param_value("page") == slowTasksPage)
                wait += slowTasksPageMs;
            if (slowPathMs > 0 && path == slowPath)
                wait += slowPathMs;
            if (state.options.answerDelayFor)
                wait += state.options.answerDelayFor(request.method, request.target);
            answerDelayed = wait > 0;
            if (wait > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            // Follows the sleep, so the time held back counts as part of the request.
            recordRequestAnswered(state);
        });
    Router router(http, state);
    for (const auto &module : modules)
        if (module.routes)
            module.routes(router);
}

DevServer::~DevServer()
{
    stop();
}

// Binds on the calling thread, so a taken port is reported as an exception and the port is known
// on return. Port 0 lets the system choose a free one. Call it once: assigning over a running
// thread would end the process.
int DevServer::start()
{
    auto &impl = *_impl;
    const auto &options = impl.state.options;
    if (options.port == 0)
        impl.port = impl.http.bind_to_any_port(options.host);
    else
        impl.port = impl.http.bind_to_port(options.host, options.port) ? options.port : -1;
    if (impl.port <= 0)
        throw std::runtime_error("cannot bind " + options.host + ":" + std::to_string(options.port));
    impl.thread = std::thread([&impl] {
        impl.http.listen_after_bind();
        impl.listenEnded = true;
    });
    // The listener's stop() does nothing until it runs: a stop right after start would leave it blocked in accept().
    while (!impl.http.is_running() && !impl.listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl.port;
}

// Blocks until the listener ends; returns at once if it was never started.
void DevServer::wait()
{
    if (_impl->thread.joinable())
        _impl->thread.join();
}

// Can be called repeatedly, as the destructor does after an explicit stop; the thread is joined
// only while it is joinable.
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

// Returns a copy made under the lock, because serving threads may add requests meanwhile.
std::vector<RecordedRequest> DevServer::recordedRequests() const
{
    std::lock_guard lock(_impl->state.recordedMutex);
    return _impl->state.recorded;
}

void DevServer::clearRecordedRequests()
{
    std::lock_guard lock(_impl->state.recordedMutex);
    _impl->state.recorded.clear();
}

// The pattern must match the whole path, so a query string has to be left off.
bool DevServer::hasRoute(std::string_view method, const std::string &path) const
{
    for (const auto &[routeMethod, pattern] : _impl->state.routes) {
        if (routeMethod == method && std::regex_match(path, std::regex(pattern)))
            return true;
    }
    return false;
}

std::size_t DevServer::delayedAnswersWritten() const
{
    return _impl->state.delayedAnswersWritten;
}

const ServerClock &DevServer::clock() const
{
    return _impl->state.clock;
}

// Useful after start() only; before it the port is still 0.
std::string DevServer::baseUrl() const
{
    return "http://" + _impl->state.options.host + ":" + std::to_string(_impl->port);
}

} // namespace devserver
