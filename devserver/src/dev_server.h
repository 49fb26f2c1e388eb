#pragma once

#include "server_clock.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0; // 0 picks a free port
    std::string dbPath;
    bool seedDemo = false;
    bool reset = false;
    // Uploaded files; empty puts them in "<dbPath>-uploads".
    std::string uploadsDir;
    // PBKDF2-HMAC-SHA256 rounds for new password hashes (each hash keeps its own count).
    int passwordHashIterations = 600000;
    // Failed password checks per account within the window before 429 (0: no limit on accounts or addresses).
    int signInFailureLimit = 5;
    // The same per client address, where a whole office may sit behind one (0: none).
    int signInAddressFailureLimit = 50;
    int signInWindowSeconds = 600;
    // New organisations registered from one client address within the window before 429 (0: no limit).
    int registrationsPerAddress = 5;
    int registrationWindowSeconds = 3600;
    long long tokenLifetimeSeconds = 7LL * 24 * 3600;
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // One line per request on stderr: method, path, status and the keys of a JSON body (never values).
    bool logRequests = false;
    // How long an idle kept-alive connection stays open; stop() waits for it, so tests shorten it.
    int keepAliveTimeoutSeconds = 5;
    // Tests: keep every request (method, path, query, raw body) for recordedRequests().
    bool recordRequests = false;
    // Tests: routes left unregistered, as "METHOD pattern" (e.g. "POST /employees/leaves/bulk"), so that the
    // server answers them as an older server would: 404 "Not Found".
    std::set<std::string> omittedRoutes;
    // Tests: every answer leaves this many milliseconds late (a slow or stalled back end).
    int answerDelayMs = 0;
    // Tests: the roster answer leaves "pages" out (an older server).
    bool rosterWithoutPages = false;
    // Tests: a roster answer for exactly this "search" text leaves this many milliseconds late.
    std::string delayedRosterSearch;
    int delayedRosterSearchMs = 0;
    // Tests: the "/tasks" list answer leaves "pages" out (an older server).
    bool tasksWithoutPages = false;
    // Tests: the "/tasks" list answer for this "page" leaves this many milliseconds late (0: none).
    int delayedTasksPage = 0;
    int delayedTasksPageMs = 0;
    // Tests: answers to this exact path leave this many milliseconds late (0: none).
    std::string delayedPath;
    int delayedPathMs = 0;
    // Tests: how many milliseconds late the answer to a request leaves, by its method and target ("/path?a=1", the
    // query as sent); asked on the server's threads.
    std::function<int(const std::string &method, const std::string &target)> answerDelayFor;
    // Tests: the leave period list of the employee with this full name fails with 500.
    std::string failingLeavePeriodsEmployeeName;
    // Tests: the first "/tasks" list answer for this "page" is a 500 (0: none).
    int failingTasksPage = 0;
    // Tests: the task deletion with this ordinal (1 for the first "DELETE /tasks/{id}") is a 500 (0: none).
    int failingTaskDeletion = 0;
    // "Now" of every module and of the demo seed; empty reads the system clock.
    ServerClock::Source clock;
};

// One request as the server received it (recordRequests).
struct RecordedRequest
{
    std::string method;
    std::string path;
    std::string query; // "a=1&b=2" in the order sent, undecoded
    std::string body;
    // How many recorded requests had been answered when this one arrived, and this one's place among the answers
    // (1 for the first answered; 0 while it has none), so tests can tell requests that waited for others.
    std::size_t answeredBeforeArrival = 0;
    std::size_t answerOrdinal = 0;
    std::vector<std::pair<std::string, std::string>> headers; // as received

    // The first header of that name, compared without case; "" when there is none.
    [[nodiscard]] std::string header(std::string_view name) const;
};

// The stand-in API server. start() binds and serves on a background thread; wait() blocks until stop().
// The database is opened, migrated and (with seedDemo) seeded in the constructor.
class DevServer final
{
public:
    explicit DevServer(ServerOptions options);
    ~DevServer();
    DevServer(const DevServer &) = delete;
    DevServer &operator=(const DevServer &) = delete;

    // Returns the bound port; throws std::runtime_error when the address cannot be bound.
    int start();
    void wait();
    void stop();
    [[nodiscard]] int port() const;
    [[nodiscard]] std::string baseUrl() const;
    // What recordRequests kept so far, oldest first.
    [[nodiscard]] std::vector<RecordedRequest> recordedRequests() const;
    void clearRecordedRequests();
    // How many answers held back by answerDelayMs or a delayed* option have been written out in full.
    [[nodiscard]] std::size_t delayedAnswersWritten() const;
    [[nodiscard]] const ServerClock &clock() const;
    // Whether a route is registered for the method ("GET", "POST", ...) whose pattern matches the whole path.
    [[nodiscard]] bool hasRoute(std::string_view method, const std::string &path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace devserver
