#pragma once

#include "database.h"
#include "dev_server.h"
#include "server_clock.h"
#include "sign_in_limiter.h"
#include "token.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// What every handler can reach: options, the clock, the database, the token signer, the upload directory.
struct ServerState
{
    ServerOptions options;
    ServerClock clock;
    std::unique_ptr<Database> db;
    std::unique_ptr<TokenSigner> tokens;
    std::unique_ptr<SignInLimiter> signIns;
    std::unique_ptr<SignInLimiter> registrations;
    std::filesystem::path uploadsDir;
    // Requests kept for tests (options.recordRequests); handlers run on several threads.
    mutable std::mutex recordedMutex;
    std::vector<RecordedRequest> recorded;
    std::size_t answeredCount = 0; // under recordedMutex
    // For failingTasksPage and failingTaskDeletion.
    std::atomic<bool> tasksPageFailed {false};
    std::atomic<int> taskDeletions {0};
    // Answers held back by a delay option whose last byte has gone out.
    std::atomic<std::size_t> delayedAnswersWritten {0};
    // Every registered route as {method, pattern}; written before the server starts.
    std::vector<std::pair<std::string, std::string>> routes;
};

} // namespace devserver
