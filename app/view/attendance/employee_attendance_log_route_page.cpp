/*
 * Turns a loosely typed route argument into the attendance log page for one employee. The
 * constructor first reads the argument into a subject, accepting alternative key names and filling
 * in defaults, and then looks at the employee id. With an id it embeds the log page without
 * margins; without one it shows a titled frame with a message, and no log page or controller is
 * made.
 */
#include "view/attendance/employee_attendance_log_route_page.h"

#include "core/api_date_time.h"
#include "utils/app_colors.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"

#include <QAbstractButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::EmployeeAttendanceLogRoutePage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The order of the keys is their priority: the first one with a valid, non-null value wins. An
// empty string counts as a value here, and trimmedOrNone deals with it afterwards.
std::optional<QVariant> firstOf(const QVariantMap &map, std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const auto found = map.constFind(key);
        if (found != map.constEnd() && found->isValid() && !found->isNull())
            return *found;
    }
    return std::nullopt;
}

// Treats blank text like a missing value: " 12 " becomes "12", and a text of spaces gives no
// value.
std::optional<QString> trimmedOrNone(const std::optional<QVariant> &value)
{
    if (!value)
        return std::nullopt;
    const QString text = value->toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

// Doesn't fail on odd input; each field that can't be read gets a default or stays unset, and an
// empty employeeId is the sign that the log can't be shown.
EmployeeAttendanceLogSubject EmployeeAttendanceLogRoutePage::subjectFrom(const QVariant &argument)
{
    // An argument of another type is read as an empty map, so the lookups below find nothing and
    // no separate branch is needed.
    const QVariantMap map = argument.typeId() == QMetaType::QVariantMap ? argument.toMap() : QVariantMap {};
    EmployeeAttendanceLogSubject subject;
    subject.employeeId = trimmedOrNone(firstOf(map, {u"employeeId"_s, u"employee_id"_s})).value_or(QString());
    const std::optional<QVariant> name = firstOf(map, {u"name"_s});
    subject.name = name ? name->toString() : QString();
    // Covers both a missing name and an empty one, so the app bar has a word to show.
    if (subject.name.isEmpty())
        //: A text of the employee attendance log route page.
        subject.name = tr("موظف");
    const std::optional<QVariant> role = firstOf(map, {u"role"_s});
    subject.role = role ? role->toString() : QString();
    // A QDateTime is taken as it is, while other values are read as text and parsed. Text that
    // can't be parsed leaves the field unset.
    if (const auto created = firstOf(map, {u"employeeCreatedAtUtc"_s, u"createdAtUtc"_s})) {
        if (created->typeId() == QMetaType::QDateTime)
            subject.employeeCreatedAtUtc = created->toDateTime();
        else if (const std::optional<QDateTime> parsed = tryParseApiDateTime(created->toString()))
            subject.employeeCreatedAtUtc = parsed;
    }
    subject.effectiveWorkStartTime = trimmedOrNone(firstOf(map, {u"effectiveWorkStartTime"_s, u"workStartTime"_s}));
    subject.profileImageUrl = trimmedOrNone(firstOf(map, {u"profileImageUrl"_s, u"profile_image_url"_s}));
    return subject;
}

EmployeeAttendanceLogRoutePage::EmployeeAttendanceLogRoutePage(const QVariant &argument, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"employeeAttendanceLogRoutePage"_s);
    EmployeeAttendanceLogSubject subject = subjectFrom(argument);
    // The id has to be checked before the subject is moved into the log page below.
    if (!subject.employeeId.isEmpty()) {
        fillBackground(this, AppColors::workspaceBackground());
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new EmployeeAttendanceLogPage(std::move(subject), this));
        // Returning here matters: the frame below would otherwise be set up on a widget that
        // already has its layout.
        return;
    }
    PageFrame::Options options;
    //: A title of the employee attendance log route page.
    options.title = tr("سجل الحضور");
    options.background = AppColors::workspaceBackground();
    options.scrolls = false;
    const PageFrame frame(this, options);
    QVBoxLayout *column = frame.column();
    MyTextStyle style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignCenter;
    auto *missing = new MyText(tr("معرّف الموظف مطلوب لعرض السجل"), 15, style, this);
    missing->setObjectName(u"missingEmployeeId"_s);
    // This stretch and the equal one after the message centre it vertically.
    column->addStretch(1);
    column->addWidget(missing);
    column->addStretch(1);
}

EmployeeAttendanceLogRoutePage::~EmployeeAttendanceLogRoutePage() = default;

} // namespace corvantile

#include "moc_employee_attendance_log_route_page.cpp"
