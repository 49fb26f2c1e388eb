#include "controller/branch/branch_employee_presence_label.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QString branchEmployeePresenceLabel(BranchEmployeePresence presence)
{
    switch (presence) {
    case BranchEmployeePresence::present:
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "حاضر");
    case BranchEmployeePresence::absent:
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "غائب");
    case BranchEmployeePresence::late:
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "متأخر");
    case BranchEmployeePresence::vacation:
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "مجاز");
    case BranchEmployeePresence::suspended:
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "معلق");
    }
    return {};
}

} // namespace corvantile
