/*
 * Tells by its prefix whether a stored path is already absolute.
 */
#include "core/resolved_upload_url.h"

#include "core/corvantile_api_client.h"

namespace corvantile {

std::optional<QString> resolvedUploadUrl(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
        return trimmed;
    // "a/b.png" and "/a/b.png" both reach apiUrl() as "/a/b.png".
    return apiUrl(trimmed.startsWith(QLatin1Char('/')) ? trimmed : QLatin1Char('/') + trimmed);
}

} // namespace corvantile
