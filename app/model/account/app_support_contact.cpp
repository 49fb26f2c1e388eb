/*
 * Reads both support numbers from a JSON object, each independently as optional trimmed text.
 */
#include "model/account/app_support_contact.h"

namespace corvantile {

AppSupportContact AppSupportContact::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    return {json::optTrimmedText(obj, "support_phone"), json::optTrimmedText(obj, "support_whatsapp")};
}

} // namespace corvantile
