#include "audit_allow_list.h"

#include "routes.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace testsupport {

const QList<AllowedFinding> &auditAllowList()
{
    static const QList<AllowedFinding> entries {
        // Text symbols and emoji standing for icons, and the faces that cannot draw them, until the SVG icons
        // replace them.
        // Month arrows drawn as text arrows.
        // Check boxes and the old switch standing for switches, without a name of their own.
        // The texts as written for these screens: the work schedule's hint names the day menu by its glyph, the
        // support centre greets with a waving hand.
        {AuditRule::symbolIcon, routes::branchWorkSchedule, u"pageColumn/QLabel «"_s, u"the hint's own text"_s},
        {AuditRule::missingGlyph, routes::branchWorkSchedule, u"pageColumn/QLabel «"_s, u"the hint's own text"_s},
        {AuditRule::symbolIcon, routes::supportCenter, u"supportCenterPage/viewContent/QLabel «"_s,
            u"the greeting's own text"_s},
        {AuditRule::missingGlyph, routes::supportCenter, u"supportCenterPage/viewContent/QLabel «"_s,
            u"the greeting's own text"_s},
        // The closed picker of the instant fingerprint is a tile that Tab reaches and Space opens; the line in it
        // only shows the choice.
        {AuditRule::tabUnreachable, {}, u"employeeBox/QLineEdit#employeeSummary"_s,
            u"shown inside a tile that takes the focus"_s},
        // The row's time and status sit flush with its far edge, a column of their own.
        {AuditRule::alignment, routes::attendanceDailySummary, u"#attendanceRowTime"_s, u"the row's end column"_s},
        {AuditRule::alignment, routes::attendanceDailySummary, u"#attendanceRowStatus"_s, u"the row's end column"_s},
        // The profile's data rows: the label at the start, the value flush with the far edge.
        {AuditRule::alignment, routes::branchBranchAdminsProfile, u"MyText#dataRow_"_s, u"the row's value column"_s},
        // Link buttons laid out left to right to put their chevron after the text.
        // At the end side (the left in right to left) on purpose: the sign-in page's language bar, the sign-up
        // bar's step counter and the floating add buttons at the bottom end corner.
        {AuditRule::alignment, routes::login, u"#loginLanguageBar"_s, u"the language bar at the row's end side"_s},
        {AuditRule::alignment, {}, u"signupSetupAppBar/corvantile::MyText#stepCounter"_s,
            u"the counter at the bar's end"_s},
        {AuditRule::alignment, routes::branches, u"branchesBody/QWidget"_s,
            u"the add button at the bottom end corner"_s},
        {AuditRule::alignment, routes::branchBranchAdmins, u"branchAdminsBody/QWidget"_s,
            u"the add button at the bottom end corner"_s},
        // A clock reads hour, colon, minute from the left, as a time is written.
        {AuditRule::alignment, u"overlay:time picker"_s, u"timePickerDialog/QWidget#clockDigits"_s,
            u"a time is written left to right"_s},
        // A map shows the ground as it lies, west on the left.
        {AuditRule::alignment, {}, u"platform::TileMapView"_s, u"a map is not mirrored"_s},
    };
    return entries;
}

const AllowedFinding *allowedBy(const AuditFinding &finding, const QString &route)
{
    for (const AllowedFinding &entry : auditAllowList()) {
        if (entry.rule == finding.rule && (entry.route.isEmpty() || entry.route == route)
            && finding.widget.contains(entry.widget))
            return &entry;
    }
    return nullptr;
}

void AuditTally::add(const AuditFinding &finding, bool allowed)
{
    ++_found[finding.rule];
    if (!allowed)
        ++_new[finding.rule];
}

QString AuditTally::summary() const
{
    QStringList lines;
    for (const AuditRule rule : allRules())
        lines << u"%1: %2 found, %3 outside the allow-list"_s.arg(ruleName(rule))
                     .arg(_found.value(rule))
                     .arg(_new.value(rule));
    return lines.join(u'\n');
}

} // namespace testsupport
