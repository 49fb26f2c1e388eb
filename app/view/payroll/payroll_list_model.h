#pragma once

#include "utils/payment_due_chip.h"

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

// What one card of the payroll list shows.
struct PayrollCard
{
    QString employeeId;
    QString name;
    QString jobTitle; // "—" when the person has none
    std::optional<QString> photoUrl; // resolved
    QString chipText;
    PaymentDueChipColours chip;
    // The faces that cover each text, chosen once.
    QFont nameFont;
    QFont jobTitleFont;
    QFont chipFont;

    friend bool operator==(const PayrollCard &, const PayrollCard &) = default;
};

// The visible rows of the payroll list, one card each.
class PayrollListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollListModel)

public:
    enum Role { employeeIdRole = Qt::UserRole + 1, jobTitleRole, chipTextRole };

    explicit PayrollListModel(QObject *parent = nullptr);
    ~PayrollListModel() override;

    // Keeps the view's scroll position when only the chips changed.
    void setCards(QList<PayrollCard> cards);
    [[nodiscard]] const PayrollCard &card(int row) const { return _cards.at(row); }
    [[nodiscard]] const QList<PayrollCard> &cards() const { return _cards; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<PayrollCard> _cards;
};

} // namespace corvantile
