#pragma once

#include "platform/view.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {
class Navigator;
}

namespace corvantile {

class NewSalaryPayoutController;

// Records one salary payout of one employee for a chosen month; closes with true once the server kept it.
// Arabic in both interface languages.
class NewSalaryPayoutPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewSalaryPayoutPage)

public:
    NewSalaryPayoutPage(const QString &employeeId, std::optional<QString> name, QWidget *parent = nullptr);
    ~NewSalaryPayoutPage() override;

    // Pushes the page; completes with its result when it has closed.
    static QCoro::Task<QVariant> open(platform::Navigator &navigator, QString employeeId, std::optional<QString> name);

    [[nodiscard]] NewSalaryPayoutController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_monthRow(QWidget *parent);
    [[nodiscard]] QWidget *_figuresCard(QWidget *parent);
    [[nodiscard]] QWidget *_entryFields(QWidget *parent);
    [[nodiscard]] QWidget *_confirmButton(QWidget *parent);
    [[nodiscard]] QWidget *_failure(const QString &name, const QString &message, QWidget *parent);

    NewSalaryPayoutController *_controller = nullptr;
};

} // namespace corvantile
