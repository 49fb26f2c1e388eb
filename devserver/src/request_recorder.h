#pragma once

namespace httplib {
struct Request;
} // namespace httplib

namespace devserver {

struct ServerState;

// Test recording (options.recordRequests). Every request is kept before routing, so unrouted ones count too;
// its body is added by the router once a handler has read it (the same server thread handles both steps).
void recordRequestStart(ServerState &state, const httplib::Request &request);
void recordRequestBody(ServerState &state, const httplib::Request &request);
// The answer of the thread's current request is complete (after any answerDelayMs).
void recordRequestAnswered(ServerState &state);

} // namespace devserver
