#include "request_recorder.h"

#include "server_state.h"

#include <httplib.h>

#include <optional>

namespace devserver {

namespace {

thread_local std::optional<std::size_t> tCurrentRecord;
thread_local std::optional<std::size_t> tAnswerRecord;

} // namespace

void recordRequestStart(ServerState &state, const httplib::Request &request)
{
    const auto mark = request.target.find('?');
    std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
    std::lock_guard lock(state.recordedMutex);
    state.recorded.push_back({request.method, request.path, std::move(query), {}, state.answeredCount, 0});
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
