/*
 * Reads an answer's body in stages: the content-type header picks the charset, text() decodes with
 * it, json() parses the result and jsonObject() checks the top level. requireSuccess works from
 * the status first and touches the body just to find the server's detail for its message.
 */
#include "core/api_response.h"

#include "core/api_exception.h"
#include "core/corvantile_api_client.h"

#include <QCoreApplication>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

struct ContentType
{
    QByteArray mediaType;
    QByteArray charset; // lower case, empty when not given
};

// A value such as text/html; Charset="UTF-8" gives "text/html" and "utf-8": names are lowered and
// quotes removed. A missing header leaves both fields empty, and the last of several charsets
// wins.
ContentType parseContentType(const QByteArray &value)
{
    ContentType result;
    const QList<QByteArray> parts = value.split(';');
    result.mediaType = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray charset = parameter.mid(equals + 1).trimmed();
        if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
            charset = charset.mid(1, charset.size() - 2);
        result.charset = charset.toLower();
    }
    return result;
}

QString decodeStrict(QStringDecoder &decoder, const QByteArray &bytes, const QByteArray &charset)
{
    // The decoder converts while the QString is being built, so hasError() has an answer only
    // after this line.
    QString result = decoder.decode(bytes);
    if (decoder.hasError())
        throw ApiParseError(
            QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم: نص غير صالح بترميز %1")
                .arg(QString::fromLatin1(charset)));
    return result;
}

} // namespace

bool ApiResponse::isSuccess(SuccessStatus accepted) const
{
    if (accepted == SuccessStatus::Only200)
        return statusCode == 200;
    return statusCode >= 200 && statusCode <= 299;
}

// Must keep the same default as text(), or json() would parse bytes under a different charset than
// text() reads.
bool ApiResponse::_isUtf8() const
{
    const ContentType type = parseContentType(header("content-type"));
    if (type.charset.isEmpty())
        return type.mediaType == "application/json";
    return type.charset == "utf-8" || type.charset == "utf8";
}

QString ApiResponse::text() const
{
    const ContentType type = parseContentType(header("content-type"));
    QByteArray charset = type.charset;
    if (charset.isEmpty())
        charset = type.mediaType == "application/json" ? QByteArray("utf-8") : QByteArray("iso-8859-1");
    // Latin-1 maps each byte to a character, so this path cannot fail and needs no strict check.
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1")
        return QString::fromLatin1(body);
    // Stateless makes a sequence cut off at the end of the body an error instead of input held for
    // a next call.
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        throw ApiParseError(
            QCoreApplication::translate("ServerFailures", "استجابة غير صالحة من الخادم: ترميز غير معروف %1")
                .arg(QString::fromLatin1(charset)));
    return decodeStrict(decoder, body, charset);
}

json::Json ApiResponse::json() const
{
    if (_isUtf8()) {
        // The JSON parser rejects malformed UTF-8 itself, so the bytes need no second pass.
        return json::parse(std::string_view(body.constData(), static_cast<size_t>(body.size())));
    }
    // The parser takes UTF-8, so a body in another charset is decoded and encoded again first.
    const QByteArray utf8 = text().toUtf8();
    return json::parse(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

json::Json ApiResponse::jsonObject() const
{
    json::Json value = json();
    json::requireObject(value);
    return value;
}

QString ApiResponse::failureMessage(const QString &fallback) const
{
    std::optional<QString> detail;
    try {
        // text() may throw on a bad charset; letting that out would replace the status error with
        // a parse error.
        detail = parseFastApiDetail(text());
    } catch (const ApiException &) {
        // An unreadable error body has no detail.
    }
    if (detail)
        return *detail;
    return fallback + u" ("_s + QString::number(statusCode) + QLatin1Char(')');
}

void ApiResponse::requireSuccess(const QString &fallback, SuccessStatus accepted) const
{
    if (!isSuccess(accepted))
        throw ApiStatusError(statusCode, failureMessage(fallback));
}

} // namespace corvantile
