#include "l10n/signup_business_activity_label.h"

#include <QCoreApplication>

#include <array>

namespace corvantile {

namespace {

constexpr char kContext[] = "SignupBusinessActivityLabel";

// The keys the server stores, which are the Arabic labels.
constexpr std::array kActivities {
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تجارة تجزئة"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تجارة جملة"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "خدمات"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "صناعة"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تقنية ومعلومات"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تعليم وتدريب"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "صحة ورعاية"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "مقاولات"),
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "أخرى"),
};

} // namespace

const QStringList &signupBusinessActivityKeys()
{
    static const QStringList keys = [] {
        QStringList all;
        for (const char *activity : kActivities)
            all.append(QString::fromUtf8(activity));
        return all;
    }();
    return keys;
}

QString signupBusinessActivityLabel(const QString &key)
{
    if (!signupBusinessActivityKeys().contains(key))
        return key;
    return QCoreApplication::translate(kContext, key.toUtf8().constData());
}

} // namespace corvantile
