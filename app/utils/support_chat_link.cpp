/*
 * Turns a support number into a click-to-chat link and hands it to the URL launcher.
 * openSupportWhatsApp() picks one of two numbers, strips it to digits, brings those to
 * international form and builds the link from the result. That order matters: the prefix tests
 * work on bare digits and would miss a number that starts with a plus sign or holds spaces.
 */
#include "utils/support_chat_link.h"

#include "core/build_config.h"

#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/url_launcher_service.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

/* TRANSLATOR SupportChatLink

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

void notice(const QString &message)
{
    // With no current navigator the message is dropped silently.
    if (auto *navigator = platform::Navigator::current())
        //: A text of the support chat link.
        navigator->showSnackbar(QCoreApplication::translate("SupportChatLink", "تنبيه"), message);
}

QString given(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

QString supportContactDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Compared by range because QChar::isDigit() would also accept Arabic-Indic digits, which
        // the ASCII prefix tests do not match.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QString normalizeDigitsForWhatsAppMe(const QString &digits)
{
    QString number = digits;
    // Each pass drops one zero after the country code, so 96400 and 7... becomes 9640 and 7...,
    // then 964 and 7...; a bare 9640 stays as it is.
    while (number.startsWith(u"9640"_s) && number.size() > 4)
        number = u"964"_s + number.mid(4);
    if (number.startsWith(u"964"_s) || number.startsWith(u"966"_s) || number.startsWith(u"971"_s))
        return number;
    // A local number loses its leading zero: 07 and nine more digits become 9647 and the same
    // nine.
    if (number.size() == 11 && number.startsWith(u"07"_s))
        return u"964"_s + number.mid(1);
    if (number.size() == 10 && number.startsWith(QLatin1Char('7')))
        return u"964"_s + number;
    return number;
}

void openSupportWhatsApp(
    const std::optional<QString> &phone, const std::optional<QString> &whatsapp, const std::optional<QString> &message)
{
    // A blank WhatsApp text counts as absent. The choice looks at the trimmed text, before the
    // digits are taken out.
    const QString chosen = given(whatsapp).isEmpty() ? given(phone) : given(whatsapp);
    const QString number = normalizeDigitsForWhatsAppMe(supportContactDigits(chosen));
    if (number.isEmpty()) {
        notice(QCoreApplication::translate("SupportChatLink", "لم يُضبط رقم واتساب أو هاتف لدعم التطبيق على الخادم."));
        return;
    }
    QUrl link;
    link.setScheme(u"https"_s);
    link.setHost(QString::fromUtf8(build::kChatHost));
    link.setPath(QLatin1Char('/') + number);
    if (const QString text = given(message); !text.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(u"text"_s, text);
        link.setQuery(query);
    }
    const auto launcher = platform::PluginRegistry::instance().require<platform::UrlLauncherService>();
    if (!launcher->openUrl(link))
        notice(QCoreApplication::translate("SupportChatLink", "تعذر فتح واتساب."));
}

} // namespace corvantile
