#include "utils/support_chat_link.h"

#include "core/build_config.h"

#include "platform/navigator.h"
#include "platform/plugin_registry.h"
#include "platform/url_launcher_service.h"

#include <QUrl>
#include <QUrlQuery>

namespace corvantile {

namespace {

void notice(const QString &message)
{
    if (auto *navigator = platform::Navigator::current())
        navigator->showSnackbar(QStringLiteral("تنبيه"), message);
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
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QString normalizeDigitsForWhatsAppMe(const QString &digits)
{
    QString number = digits;
    while (number.startsWith(QStringLiteral("9640")) && number.size() > 4)
        number = QStringLiteral("964") + number.mid(4);
    if (number.startsWith(QStringLiteral("964")) || number.startsWith(QStringLiteral("966"))
        || number.startsWith(QStringLiteral("971")))
        return number;
    if (number.size() == 11 && number.startsWith(QStringLiteral("07")))
        return QStringLiteral("964") + number.mid(1);
    if (number.size() == 10 && number.startsWith(QLatin1Char('7')))
        return QStringLiteral("964") + number;
    return number;
}

void openSupportWhatsApp(
    const std::optional<QString> &phone, const std::optional<QString> &whatsapp, const std::optional<QString> &message)
{
    const QString chosen = given(whatsapp).isEmpty() ? given(phone) : given(whatsapp);
    const QString number = normalizeDigitsForWhatsAppMe(supportContactDigits(chosen));
    if (number.isEmpty()) {
        notice(QStringLiteral("لم يُضبط رقم واتساب أو هاتف لدعم التطبيق على الخادم."));
        return;
    }
    QUrl link;
    link.setScheme(QStringLiteral("https"));
    link.setHost(QString::fromUtf8(build::kChatHost));
    link.setPath(QLatin1Char('/') + number);
    if (const QString text = given(message); !text.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("text"), text);
        link.setQuery(query);
    }
    const auto launcher = platform::PluginRegistry::instance().require<platform::UrlLauncherService>();
    if (!launcher->openUrl(link))
        notice(QStringLiteral("تعذر فتح واتساب."));
}

} // namespace corvantile
