#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace corvantile {

// A card of the privacy page's head: from the right a tinted icon box, then the label in bold.
class TopPolicyCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopPolicyCard)

public:
    TopPolicyCard(const QString &label, const QString &icon, const QColor &iconColour, QWidget *parent = nullptr);
    ~TopPolicyCard() override;
};

} // namespace corvantile
