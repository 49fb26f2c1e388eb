#include "view/attendance/employee_attendance_log_route_page.h"

#include "core/api_date_time.h"
#include "utils/app_colors.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "widget/corvantile_app_bar.h"
#include "widget/my_text.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace corvantile {

namespace {

std::optional<QVariant> firstOf(const QVariantMap &map, std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const auto found = map.constFind(key);
        if (found != map.constEnd() && found->isValid() && !found->isNull())
            return *found;
    }
    return std::nullopt;
}

std::optional<QString> trimmedOrNone(const std::optional<QVariant> &value)
{
    if (!value)
        return std::nullopt;
    const QString text = value->toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

EmployeeAttendanceLogSubject EmployeeAttendanceLogRoutePage::subjectFrom(const QVariant &argument)
{
    const QVariantMap map = argument.typeId() == QMetaType::QVariantMap ? argument.toMap() : QVariantMap {};
    EmployeeAttendanceLogSubject subject;
    subject.employeeId = trimmedOrNone(firstOf(map, {QStringLiteral("employeeId"), QStringLiteral("employee_id")}))
                             .value_or(QString());
    const std::optional<QVariant> name = firstOf(map, {QStringLiteral("name")});
    subject.name = name ? name->toString() : QString();
    if (subject.name.isEmpty())
        subject.name = QStringLiteral("موظف");
    const std::optional<QVariant> role = firstOf(map, {QStringLiteral("role")});
    subject.role = role ? role->toString() : QString();
    if (const auto created = firstOf(map, {QStringLiteral("employeeCreatedAtUtc"), QStringLiteral("createdAtUtc")})) {
        if (created->typeId() == QMetaType::QDateTime)
            subject.employeeCreatedAtUtc = created->toDateTime();
        else if (const std::optional<QDateTime> parsed = tryParseApiDateTime(created->toString()))
            subject.employeeCreatedAtUtc = parsed;
    }
    subject.effectiveWorkStartTime
        = trimmedOrNone(firstOf(map, {QStringLiteral("effectiveWorkStartTime"), QStringLiteral("workStartTime")}));
    subject.profileImageUrl
        = trimmedOrNone(firstOf(map, {QStringLiteral("profileImageUrl"), QStringLiteral("profile_image_url")}));
    return subject;
}

EmployeeAttendanceLogRoutePage::EmployeeAttendanceLogRoutePage(const QVariant &argument, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("employeeAttendanceLogRoutePage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#employeeAttendanceLogRoutePage { background: %1; }")
                      .arg(AppColors::workspaceBackground().name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    EmployeeAttendanceLogSubject subject = subjectFrom(argument);
    if (!subject.employeeId.isEmpty()) {
        column->addWidget(new EmployeeAttendanceLogPage(std::move(subject), this));
        return;
    }
    CorvantileAppBar::Options options;
    options.leading = CorvantileAppBar::leadingBack();
    column->addWidget(new CorvantileAppBar(QStringLiteral("سجل الحضور"), options, this));
    MyTextStyle style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignCenter;
    auto *missing = new MyText(QStringLiteral("معرّف الموظف مطلوب لعرض السجل"), 15, style, this);
    missing->setObjectName(QStringLiteral("missingEmployeeId"));
    column->addStretch(1);
    column->addWidget(missing);
    column->addStretch(1);
}

EmployeeAttendanceLogRoutePage::~EmployeeAttendanceLogRoutePage() = default;

} // namespace corvantile
