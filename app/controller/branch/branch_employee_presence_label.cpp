#include "controller/branch/branch_employee_presence_label.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QString branchEmployeePresenceLabel(BranchEmployeePresence presence)
{
    switch (presence) {
    case BranchEmployeePresence::present:
        //: A text of the branch employee presence label.
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "حاضر");
    case BranchEmployeePresence::absent:
        //: A text of the branch employee presence label.
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "غائب");
    case BranchEmployeePresence::late:
        //: A text of the branch employee presence label.
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "متأخر");
    case BranchEmployeePresence::vacation:
        //: A text of the branch employee presence label.
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "مجاز");
    case BranchEmployeePresence::suspended:
        //: A text of the branch employee presence label.
        return QCoreApplication::translate("BranchEmployeePresenceLabel", "معلق");
    }
    return {};
}

} // namespace corvantile
