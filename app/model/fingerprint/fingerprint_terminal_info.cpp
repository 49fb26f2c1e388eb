/*
 * Reads a terminal's record and the settings for reaching it locally, each from its own JSON
 * object. Both readers check the object's shape before they touch a field.
 */
#include "model/fingerprint/fingerprint_terminal_info.h"

#include "core/api_date_time.h"
#include "core/record_readers.h"

namespace corvantile {

FingerprintTerminalInfo FingerprintTerminalInfo::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    FingerprintTerminalInfo terminal;
    terminal.id = json::text(obj, "id");
    terminal.name = json::text(obj, "name");
    terminal.serialNumber = json::text(obj, "serial_number");
    terminal.lanIp = json::optText(obj, "lan_ip");
    const QString lastSeen = json::text(obj, "last_seen_at");
    // An empty text skips the parser; a text that the parser can't read also ends as none, so the
    // terminal itself still loads.
    if (!lastSeen.isEmpty())
        terminal.lastSeenAt = tryParseApiDateTime(lastSeen);
    terminal.isActive = json::trueUnlessFalse(obj, "is_active");
    return terminal;
}

bool AifaceSyncConfig::hasLanHttpApi() const
{
    // The server's mark alone is not enough: with the address or the password empty, the answer is
    // false.
    return lanHttpApiAvailable && !lanIp.isEmpty() && !apiPassword.isEmpty();
}

AifaceSyncConfig AifaceSyncConfig::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    AifaceSyncConfig config;
    config.lanIp = json::text(obj, "lan_ip");
    config.apiPassword = json::text(obj, "api_password");
    config.lanHttpApiAvailable = json::boolean(obj, "lan_http_api_available");
    // The struct's default port, 7788, is the fallback of the lenient reader.
    config.cloudWsPort = static_cast<int>(lenientWholeNumber(obj, "cloud_ws_port", kDefaultCloudWsPort));
    return config;
}

} // namespace corvantile
