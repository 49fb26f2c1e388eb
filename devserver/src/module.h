#pragma once

#include "database.h"
#include "server_clock.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace devserver {

class Router;

// What the demo seed steps share: the ids made by earlier modules, in list order.
struct DemoSeed
{
    DemoSeed(Database &database, const ServerClock &serverClock)
        : db(database)
        , clock(serverClock)
    { }

    Database &db;
    // The demo is laid out around the moment it is seeded.
    const ServerClock &clock;
    // Where uploaded files live, for demo pictures.
    std::filesystem::path uploadsDir;
    Json accounts; // devserver/demo/demo_accounts.json
    int passwordHashIterations = 0;
    std::string orgId;
    std::string mainBranchId;
    std::string secondBranchId;
    std::string managerUserId; // the organisation manager
    std::string branchAdminUserId;
    // Employee rows of the demo staff, in the order of the accounts file: {id, user_id, branch_id, full_name, ...}.
    Json employees = Json::array();
};

// One area of the server. migrate creates its tables (its constant of schema.h, then addColumnIfMissing);
// seedDemo fills demo rows (runs once per database, inside one transaction); routes registers handlers.
// Any of the three may be empty.
struct Module
{
    std::string name;
    std::function<void(Database &)> migrate;
    std::function<void(DemoSeed &)> seedDemo;
    std::function<void(Router &)> routes;
};

// All modules, in migration and seed order (module_list.cpp).
std::vector<Module> serverModules();

} // namespace devserver
