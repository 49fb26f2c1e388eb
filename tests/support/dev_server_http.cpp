/*
 * Sends blocking HTTP requests to a server on the loopback address and turns each answer into an
 * HttpReply. The verb methods go through send(), which builds the headers and picks the httplib
 * call; upload() builds its own multipart request, and both end in replyOf(). The sign-in helpers
 * take an account from the seed file, post it to the login route and return a token. Callers pass
 * that token to later requests themselves, since the object keeps only host and port and each
 * request opens a new client.
 */
#include "support/dev_server_http.h"

#include "support/dev_server_fixture.h"

#include <httplib.h>

#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

// When the transfer failed, json stays null rather than discarded, so is_discarded() alone does
// not reveal a missing answer; status does.
HttpReply replyOf(const httplib::Result &result)
{
    HttpReply reply;
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    // The false turns parse exceptions off: an empty or HTML body gives a discarded value, for
    // which is_object() is false, so callers can test it without a try block.
    reply.json = nlohmann::ordered_json::parse(reply.body, nullptr, false);
    return reply;
}

} // namespace

// The port is copied once, so the fixture must already have its port when this object is built.
DevServerHttp::DevServerHttp(const DevServerFixture &server)
    : _host("127.0.0.1")
    , _port(server.port())
{ }

HttpReply DevServerHttp::send(const std::string &method, const std::string &path, const std::string &body,
    const std::string &token, const std::string &contentType) const
{
    httplib::Client client(_host, _port);
    // A read that waits ten seconds without data ends in an error Result, which replyOf() turns
    // into status 0.
    client.set_read_timeout(10, 0);
    httplib::Headers headers {{"Accept", "application/json"}};
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    // Method names are compared exactly, so "get" in lower case reaches the throw at the end.
    const auto call = [&]() -> httplib::Result {
        if (method == "GET")
            return client.Get(path, headers);
        if (method == "POST")
            return client.Post(path, headers, body, contentType);
        if (method == "PUT")
            return client.Put(path, headers, body, contentType);
        if (method == "PATCH")
            return client.Patch(path, headers, body, contentType);
        // Without a body, as from del(), the overload that takes no content type is used.
        if (method == "DELETE")
            return body.empty() ? client.Delete(path, headers) : client.Delete(path, headers, body, contentType);
        throw std::invalid_argument("unsupported method " + method);
    };
    const httplib::Result result = call();
    return replyOf(result);
}

HttpReply DevServerHttp::get(const std::string &path, const std::string &token) const
{
    return send("GET", path, {}, token);
}

HttpReply DevServerHttp::post(
    const std::string &path, const nlohmann::ordered_json &body, const std::string &token) const
{
    return send("POST", path, body.dump(), token);
}

HttpReply DevServerHttp::patch(
    const std::string &path, const nlohmann::ordered_json &body, const std::string &token) const
{
    return send("PATCH", path, body.dump(), token);
}

HttpReply DevServerHttp::put(
    const std::string &path, const nlohmann::ordered_json &body, const std::string &token) const
{
    return send("PUT", path, body.dump(), token);
}

HttpReply DevServerHttp::del(const std::string &path, const std::string &token) const
{
    return send("DELETE", path, {}, token);
}

HttpReply DevServerHttp::upload(const std::string &path, const std::string &field, const std::string &fileName,
    const std::string &bytes, const std::string &mediaType, const std::string &token) const
{
    httplib::Client client(_host, _port);
    client.set_read_timeout(10, 0);
    httplib::Headers headers {{"Accept", "application/json"}};
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    // The item's fields run name, content, file name, content type, so the bytes come before the
    // file name, unlike in the parameters above.
    const httplib::MultipartFormDataItems items {{field, bytes, fileName, mediaType}};
    const httplib::Result result = client.Post(path, headers, items);
    return replyOf(result);
}

std::string DevServerHttp::signIn(
    const std::string &key, const std::string &identifier, const std::string &password) const
{
    // Each element is a pair starting with a string, so the JSON library builds an object, not an
    // array: key "email" gives {"password": ..., "email": ...}.
    const HttpReply reply = post("/auth/login", {{"password", password}, {key, identifier}});
    // The reply is const, and the const operator[] needs a key that exists, hence contains()
    // first. A token that is not a string still throws in get().
    if (reply.status != 200 || !reply.json.is_object() || !reply.json.contains("access_token"))
        return {};
    return reply.json["access_token"].get<std::string>();
}

std::string DevServerHttp::signInAs(const std::string &role) const
{
    const auto account = demoAccount(role);
    // An account with both an email and an employee number signs in by email.
    const bool byEmail = account.contains("email");
    return signIn(byEmail ? "email" : "employee_number",
        account[byEmail ? "email" : "employee_number"].get<std::string>(), account["password"].get<std::string>());
}

std::string DevServerHttp::demoBranchId(bool main) const
{
    // Only this one page is searched, so a branch after the first 100 is not found.
    const HttpReply reply = get("/branches?page=1&limit=100", signInAs("org_admin"));
    for (const auto &branch : reply.json["items"]) {
        // A null is_main counts as not main: with main false, false == false matches and that id
        // is returned.
        if ((branch["is_main"] == true) == main)
            return branch["id"].get<std::string>();
    }
    return {};
}

// Reads the file anew on each call. A file that cannot be opened acts as empty input, for which
// parse() throws.
nlohmann::ordered_json DevServerHttp::demoAccounts()
{
    std::ifstream file(CORVANTILE_DEMO_SEED_FILE);
    return nlohmann::ordered_json::parse(file);
}

nlohmann::ordered_json DevServerHttp::demoAccount(const std::string &role)
{
    // The temporary array lives until the loop ends, and the matching account is copied out on
    // return.
    for (const auto &account : demoAccounts())
        if (account["role"] == role)
            return account;
    throw std::invalid_argument("no demo account with role " + role);
}

} // namespace testsupport
