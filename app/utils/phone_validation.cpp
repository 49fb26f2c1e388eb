/*
 * Reduces the text to digits with supportContactDigits and checks those; the optional form passes
 * blank text and leaves the rest to the required one.
 */
#include "utils/phone_validation.h"

#include "utils/support_chat_link.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

std::optional<QString> validatePhoneRequired(const QString &text)
{
    const QString digits = supportContactDigits(text);
    // Tested before the prefix, so ten digits beginning with 7 get the message about length, not
    // the one about 07.
    if (digits.size() != 11)
        return QCoreApplication::translate("PhoneValidation", "رقم الهاتف يجب أن يكون 11 رقم");
    if (!digits.startsWith(u"07"_s))
        return QCoreApplication::translate("PhoneValidation", "رقم الهاتف يجب أن يبدأ بـ 07");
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
