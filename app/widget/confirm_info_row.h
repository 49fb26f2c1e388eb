#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

// One line of a confirmation block, right to left: the label in grey on two fifths of the width, the value in
// bold on three fifths, in its own colour or the title colour; both top-aligned.
class ConfirmInfoRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfirmInfoRow)

public:
    ConfirmInfoRow(
        const QString &label, const QString &value, std::optional<QColor> valueColor = {}, QWidget *parent = nullptr);
    ~ConfirmInfoRow() override;
};

} // namespace corvantile
