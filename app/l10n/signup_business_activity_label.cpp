#include "l10n/signup_business_activity_label.h"

#include <QCoreApplication>

#include <array>

namespace corvantile {

namespace {

constexpr char kContext[] = "SignupBusinessActivityLabel";

// The keys the server stores, which are the Arabic labels.
constexpr std::array kActivities {
    //: A business activity to choose on the sign-up form: retail trade.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تجارة تجزئة"),
    //: A business activity to choose on the sign-up form: wholesale trade.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تجارة جملة"),
    //: A business activity to choose on the sign-up form: services.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "خدمات"),
    //: A business activity to choose on the sign-up form: industry.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "صناعة"),
    //: A business activity to choose on the sign-up form: information technology.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تقنية ومعلومات"),
    //: A business activity to choose on the sign-up form: education and training.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "تعليم وتدريب"),
    //: A business activity to choose on the sign-up form: health and care.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "صحة ورعاية"),
    //: A business activity to choose on the sign-up form: contracting.
    QT_TRANSLATE_NOOP("SignupBusinessActivityLabel", "مقاولات"),
    //: A business activity to choose on the sign-up form: other, for an activity not in the list.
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
