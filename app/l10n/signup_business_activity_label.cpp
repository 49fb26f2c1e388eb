#include "l10n/signup_business_activity_label.h"

#include "l10n/app_localizations.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QHash<QString, QString> &kurdishLabels()
{
    static const QHash<QString, QString> labels {
        {u"تجارة تجزئة"_s, u"بازرگانی فرۆشتنی کۆتایی (خردەفرۆشی)"_s},
        {u"تجارة جملة"_s, u"بازرگانی بە کۆمەڵ (کۆڵەک)"_s},
        {u"خدمات"_s, u"خزمەتگوزاری"_s},
        {u"صناعة"_s, u"پیشەسازی"_s},
        {u"تقنية ومعلومات"_s, u"تەکنەلۆجیا و زانیاری"_s},
        {u"تعليم وتدريب"_s, u"فێرکردن و ڕاهێنان"_s},
        {u"صحة ورعاية"_s, u"تەندروستی و چاودێری"_s},
        {u"مقاولات"_s, u"پڕۆژەسازی"_s},
        {u"أخرى"_s, u"تر"_s},
    };
    return labels;
}

} // namespace

const QStringList &signupBusinessActivityKeys()
{
    static const QStringList keys {u"تجارة تجزئة"_s, u"تجارة جملة"_s, u"خدمات"_s, u"صناعة"_s, u"تقنية ومعلومات"_s,
        u"تعليم وتدريب"_s, u"صحة ورعاية"_s, u"مقاولات"_s, u"أخرى"_s};
    return keys;
}

QString signupBusinessActivityLabel(const AppLocalizations &localizations, const QString &key)
{
    // pick() answers its first text in Arabic and its second in Kurdish.
    return localizations.pick(key, kurdishLabels().value(key, key));
}

} // namespace corvantile
