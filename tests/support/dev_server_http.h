#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace testsupport {

class DevServerFixture;

struct HttpReply
{
    int status = 0; // 0 when no answer came
    std::string body;
    std::string contentType;
    nlohmann::ordered_json json; // the parsed body, or discarded when it is not JSON
};

// A plain HTTP client for tests that talk to the stand-in server directly (not through the App's client).
class DevServerHttp final
{
public:
    explicit DevServerHttp(const DevServerFixture &server);

    HttpReply send(const std::string &method, const std::string &path, const std::string &body = {},
        const std::string &token = {}, const std::string &contentType = "application/json") const;
    HttpReply get(const std::string &path, const std::string &token = {}) const;
    HttpReply post(const std::string &path, const nlohmann::ordered_json &body, const std::string &token = {}) const;
    HttpReply patch(const std::string &path, const nlohmann::ordered_json &body, const std::string &token) const;
    HttpReply put(const std::string &path, const nlohmann::ordered_json &body, const std::string &token) const;
    HttpReply del(const std::string &path, const std::string &token) const;
    // A multipart POST with one file part.
    HttpReply upload(const std::string &path, const std::string &field, const std::string &fileName,
        const std::string &bytes, const std::string &mediaType, const std::string &token) const;

    // The access token of a sign-in with `key` ("email" or "employee_number"); empty when it failed.
    std::string signIn(const std::string &key, const std::string &identifier, const std::string &password) const;
    // Signs in with the first demo account of the role (org_admin, branch_admin, employee, app_admin).
    std::string signInAs(const std::string &role) const;
    // The id of the main branch (with `main` false: of the first other one) as the demo organisation manager
    // lists them; empty when there is none.
    std::string demoBranchId(bool main = true) const;

    // devserver/demo/demo_accounts.json
    static nlohmann::ordered_json demoAccounts();
    static nlohmann::ordered_json demoAccount(const std::string &role);

private:
    std::string _host;
    int _port = 0;
};

} // namespace testsupport
