/*
 * Fetches the support contact and opens WhatsApp with it; if either step throws, an alert shows
 * the reason, under the caller's title when one was given.
 */
#include "controller/auth/support_recovery.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "service_layer/app_support_api_service.h"
#include "utils/support_chat_link.h"

namespace corvantile {

// The title is taken by value, so the frame still holds it when a failure arrives after the wait.
QCoro::Task<> openSupportRecovery(std::optional<QString> alertTitle)
{
    // Owned by the frame, so the fetch outlives whoever asked for it.
    const AppSupportApiService support;
    try {
        const AppSupportContact contact = co_await support.fetchSupportContact();
        openSupportWhatsApp(contact.phone, contact.whatsapp);
    } catch (...) {
        const QString message = displayMessage(std::current_exception());
        if (alertTitle)
            showAlert(*alertTitle, message);
        else
            showAlert(message);
    }
}

} // namespace corvantile
