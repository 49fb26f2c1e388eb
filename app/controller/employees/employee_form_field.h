#pragma once

namespace corvantile {

// The inputs of the employee form that a refused save can name.
enum class EmployeeFormField {
    fullName,
    phone,
    jobTitle,
    firstWorkDay,
    firstSalaryPayout,
    flexibleHours,
    employeeNumber,
    password,
    autoInstantFingerprintWeekdays,
    autoInstantFingerprintDuration,
    autoInstantFingerprintDeduction,
};

} // namespace corvantile
