#include "controller/branch/branch_employee_presence_label.h"

#include "l10n/app_localizations.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QString branchEmployeePresenceLabel(const AppLocalizations &l10n, BranchEmployeePresence presence)
{
    switch (presence) {
    case BranchEmployeePresence::present:
        return l10n.pick(u"حاضر"_s, u"ئامادە"_s);
    case BranchEmployeePresence::absent:
        return l10n.pick(u"غائب"_s, u"نەهاتوو"_s);
    case BranchEmployeePresence::late:
        return l10n.pick(u"متأخر"_s, u"دواکەوتوو"_s);
    case BranchEmployeePresence::vacation:
        return l10n.pick(u"مجاز"_s, u"لە مۆڵەت"_s);
    case BranchEmployeePresence::suspended:
        return l10n.pick(u"معلق"_s, u"ڕاگرتوو"_s);
    }
    return {};
}

} // namespace corvantile
