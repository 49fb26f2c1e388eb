/*
 * Keeps a log of requests in the shared ServerState, filled in three steps: a row is added when a
 * request arrives, its body once a route has been chosen, and its place in the order of answers at
 * the end. Thread-local row indexes link the steps, so all three must run on the same thread, the
 * start first. The list and the answer counter are touched here only under recordedMutex.
 */
#include "request_recorder.h"

#include "server_state.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace devserver {

namespace {

// There are two indexes because body and answer are recorded at different moments and each step
// clears its own; a repeated step then does nothing.
thread_local std::optional<std::size_t> tCurrentRecord;
thread_local std::optional<std::size_t> tAnswerRecord;

} // namespace

std::string RecordedRequest::header(std::string_view name) const
{
    const auto sameName = [name](const std::string &other) {
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto &[key, value] : headers)
        if (sameName(key))
            return value;
    return {};
}

void recordRequestStart(ServerState &state, const httplib::Request &request)
{
    const auto mark = request.target.find('?');
    std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
    std::lock_guard lock(state.recordedMutex);
    std::vector<std::pair<std::string, std::string>> headers(request.headers.begin(), request.headers.end());
    // The answer count taken on arrival shows how many answers were complete before this request
    // came in.
    state.recorded.push_back(
        {request.method, request.path, std::move(query), {}, state.answeredCount, 0, std::move(headers)});
    tCurrentRecord = state.recorded.size() - 1;
    tAnswerRecord = tCurrentRecord;
}

void recordRequestBody(ServerState &state, const httplib::Request &request)
{
    if (!state.options.recordRequests || !tCurrentRecord)
        return;
    std::lock_guard lock(state.recordedMutex);
    if (*tCurrentRecord < state.recorded.size())
        state.recorded[*tCurrentRecord].body = request.body;
    tCurrentRecord.reset();
}

void recordRequestAnswered(ServerState &state)
{
    if (!state.options.recordRequests || !tAnswerRecord)
        return;
    std::lock_guard lock(state.recordedMutex);
    ++state.answeredCount;
    if (*tAnswerRecord < state.recorded.size())
        state.recorded[*tAnswerRecord].answerOrdinal = state.answeredCount;
    tAnswerRecord.reset();
}

} // namespace devserver
