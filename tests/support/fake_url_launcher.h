/*
 * Records each link it is asked to open, in order and without opening a browser, and reports the
 * outcome the test chose.
 */
#pragma once

#include "platform/url_launcher_service.h"

#include <QList>

namespace testsupport {

// Remembers the links the app opened.
class FakeUrlLauncher final : public platform::UrlLauncherService
{
public:
    // With false, openUrl() reports failure but still records the link.
    void setOpens(bool opens) { _opens = opens; }
    [[nodiscard]] const QList<QUrl> &opened() const { return _opened; }

    bool openUrl(const QUrl &url) override
    {
        _opened.append(url);
        return _opens;
    }

private:
    bool _opens = true;
    QList<QUrl> _opened;
};

} // namespace testsupport
