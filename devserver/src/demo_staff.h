#pragma once

#include "module.h"

#include <string>

namespace devserver {

// A staff row for demo data without a sign-in of its own.
struct DemoStaffMember
{
    std::string branchId;
    std::string name;
    std::string jobTitle;
    std::string employeeNumber;
    double salary = 0;
};
// Inserts the employee (monthly salary, face registered, working for 60 days) and gives its id.
std::string insertDemoStaffMember(DemoSeed &seed, const DemoStaffMember &member);

// One attendance record of demo data; nothing is written for a moment after the seed's "now".
struct DemoPunch
{
    std::string employeeId;
    std::string branchId;
    std::string type; // check_in or check_out
    std::string workDate;
    std::string day; // the organisation date of the punch itself
    std::string time; // HH:mm
    std::string source = "mobile";
};
void insertDemoPunch(DemoSeed &seed, const DemoPunch &punch);

} // namespace devserver
