/*
 * Turns loosely typed route arguments into typed values. Most readers pass through mapOf(), look
 * up a key and apply their own default: no value, an empty text or a dash. branch() instead
 * expects the argument itself to be a BranchItem. No reader changes shared state, so they can be
 * called in any order.
 */
#include "bindings/route_arguments.h"

#include <QLocale>
#include <QMetaType>

#include <algorithm>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kDash = u"—"_s;

QVariantMap mapOf(const QVariant &argument)
{
    // The type must match exactly: a QVariantHash, which toMap() could convert, also gives an
    // empty map.
    return argument.metaType() == QMetaType::fromType<QVariantMap>() ? argument.toMap() : QVariantMap();
}

// Like text(), but a blank entry counts as absent: " A7 " gives "A7", "  " gives none.
std::optional<QString> trimmedText(const QVariant &argument, const QString &key)
{
    std::optional<QString> value = RouteArguments::text(argument, key);
    if (value)
        value = value->trimmed();
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QString> RouteArguments::text(const QVariant &argument, const QString &key)
{
    const QVariantMap map = mapOf(argument);
    const auto found = map.constFind(key);
    if (found == map.cend() || !found->isValid() || found->isNull())
        return std::nullopt;
    switch (found->typeId()) {
    case QMetaType::Bool:
        return found->toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Double:
    case QMetaType::Float:
        // Gives the fewest digits that read back as the same double: 5.0 becomes "5", 0.1 becomes
        // "0.1".
        return QString::number(found->toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        // A type with no text form gives an empty text here, not an absent value.
        return found->toString();
    }
}

std::optional<qint64> RouteArguments::integer(const QVariant &argument, const QString &key)
{
    const QVariantMap map = mapOf(argument);
    const auto found = map.constFind(key);
    if (found == map.cend() || !found->isValid() || found->isNull())
        return std::nullopt;
    switch (found->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return found->toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = found->toDouble();
        // Above 2^53 a double cannot hold every whole number, so the value may already be rounded.
        // 3.0 passes, 3.5 does not.
        if (!std::isfinite(value) || std::trunc(value) != value || std::abs(value) > double(1LL << 53))
            return std::nullopt;
        return qint64(value);
    }
    default:
        return std::nullopt;
    }
}

std::optional<BranchItem> RouteArguments::branch(const QVariant &argument)
{
    if (argument.metaType() != QMetaType::fromType<BranchItem>())
        return std::nullopt;
    return argument.value<BranchItem>();
}

RouteArguments::InstantFingerprintVerify RouteArguments::instantFingerprintVerify(const QVariant &argument)
{
    InstantFingerprintVerify read;
    read.assignmentId = text(argument, u"assignment_id"_s).value_or(QString());
    const QVariant seconds = mapOf(argument).value(u"remaining_seconds"_s);
    switch (seconds.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        // Drops the fraction toward zero: 59.9 gives 59.
        const double value = std::trunc(seconds.toDouble());
        // Converting a double outside the range of int is undefined, hence the clamp: 3e9 becomes
        // 2147483647. NaN and infinity leave the default 0.
        if (std::isfinite(value))
            read.remainingSeconds = int(
                std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
        break;
    }
    default:
        break;
    }
    return read;
}

QVariant RouteArguments::branchAdmin(const QVariant &argument)
{
    const QVariant admin = mapOf(argument).value(u"admin"_s);
    // A null of any type becomes an invalid value, so callers meet one form of "no administrator".
    return admin.isNull() ? QVariant() : admin;
}

RouteArguments::AccountPermissions RouteArguments::accountPermissions(const QVariant &argument)
{
    return AccountPermissions {text(argument, u"branch_admin_user_id"_s), text(argument, u"employee_id"_s)};
}

RouteArguments::FinancialProfile RouteArguments::financialProfile(const QVariant &argument)
{
    // The dash replaces only an absent name or role; an empty text is kept.
    return FinancialProfile {text(argument, u"employee_id"_s).value_or(QString()),
        text(argument, u"name"_s).value_or(kDash), text(argument, u"role"_s).value_or(kDash),
        text(argument, u"profile_image_url"_s)};
}

RouteArguments::LeaveLog RouteArguments::leaveLog(const QVariant &argument)
{
    return LeaveLog {
        trimmedText(argument, u"employee_id"_s), trimmedText(argument, u"name"_s), trimmedText(argument, u"role"_s)};
}

RouteArguments::SalaryPayout RouteArguments::salaryPayout(const QVariant &argument)
{
    // The id is trimmed and is empty when absent; the name keeps its spaces and may be absent.
    return SalaryPayout {text(argument, u"employee_id"_s).value_or(QString()).trimmed(), text(argument, u"name"_s)};
}

TaskHistoryEmployeeData RouteArguments::placeholderTaskLogEmployee()
{
    return TaskHistoryEmployeeData::placeholder();
}

} // namespace corvantile
