#include "l10n/signup_business_activity_label.h"

#include "l10n/app_localizations.h"

#include <QHash>

namespace corvantile {

namespace {

const QHash<QString, QString> &kurdishLabels()
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("تجارة تجزئة"), QStringLiteral("بازرگانی فرۆشتنی کۆتایی (خردەفرۆشی)")},
        {QStringLiteral("تجارة جملة"), QStringLiteral("بازرگانی بە کۆمەڵ (کۆڵەک)")},
        {QStringLiteral("خدمات"), QStringLiteral("خزمەتگوزاری")},
        {QStringLiteral("صناعة"), QStringLiteral("پیشەسازی")},
        {QStringLiteral("تقنية ومعلومات"), QStringLiteral("تەکنەلۆجیا و زانیاری")},
        {QStringLiteral("تعليم وتدريب"), QStringLiteral("فێرکردن و ڕاهێنان")},
        {QStringLiteral("صحة ورعاية"), QStringLiteral("تەندروستی و چاودێری")},
        {QStringLiteral("مقاولات"), QStringLiteral("پڕۆژەسازی")},
        {QStringLiteral("أخرى"), QStringLiteral("تر")},
    };
    return labels;
}

} // namespace

const QStringList &signupBusinessActivityKeys()
{
    static const QStringList keys {QStringLiteral("تجارة تجزئة"), QStringLiteral("تجارة جملة"), QStringLiteral("خدمات"),
        QStringLiteral("صناعة"), QStringLiteral("تقنية ومعلومات"), QStringLiteral("تعليم وتدريب"),
        QStringLiteral("صحة ورعاية"), QStringLiteral("مقاولات"), QStringLiteral("أخرى")};
    return keys;
}

QString signupBusinessActivityLabel(const AppLocalizations &localizations, const QString &key)
{
    // pick() answers its first text in Arabic and its second in Kurdish.
    return localizations.pick(key, kurdishLabels().value(key, key));
}

} // namespace corvantile
