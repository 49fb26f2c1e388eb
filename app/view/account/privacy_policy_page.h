#pragma once

#include "platform/view.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

class PrivacyPolicyController;

// The privacy terms of the page's PrivacyPolicyController in numbered sections; the application administrator
// also gets the editor sheet and the deletion question.
class PrivacyPolicyPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyPolicyPage)

public:
    explicit PrivacyPolicyPage(QWidget *parent = nullptr);
    ~PrivacyPolicyPage() override;

    [[nodiscard]] PrivacyPolicyController &controller() const { return *_controller; }
    // The editor sheet; saving sends the trimmed title and the body as typed.
    QCoro::Task<> openEditor();
    QCoro::Task<> confirmDelete();
    // "2025/03/07" in the device's local time, "—" for none.
    [[nodiscard]] static QString formatUpdatedAt(const std::optional<QDateTime> &at);

protected:
    void build(QWidget *content) override;

private:
    QCoro::Task<> _save(QWidget *sheet, QString title, QString body);

    PrivacyPolicyController *_controller;
};

} // namespace corvantile
