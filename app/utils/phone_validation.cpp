#include "utils/phone_validation.h"

#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/support_chat_link.h"

using namespace Qt::StringLiterals;

namespace corvantile {

std::optional<QString> validatePhoneRequired(const QString &text)
{
    const AppLocalizations &l10n = appL10n();
    const QString digits = supportContactDigits(text);
    if (digits.size() != 11)
        return l10n.pick(u"رقم الهاتف يجب أن يكون 11 رقم"_s, u"ژمارەی مۆبایل دەبێت 11 ژمارە بێت"_s);
    if (!digits.startsWith(u"07"_s))
        return l10n.pick(u"رقم الهاتف يجب أن يبدأ بـ 07"_s, u"ژمارەی مۆبایل دەبێت بە 07 دەست پێ بکات"_s);
    return std::nullopt;
}

std::optional<QString> validatePhoneOptional(const std::optional<QString> &text)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return validatePhoneRequired(trimmed);
}

} // namespace corvantile
