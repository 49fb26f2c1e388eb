#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace corvantile {

// The Up and Down keys move the focus along a column of choices (rows of a sheet or a chooser), as Backtab and Tab
// do among them, stopping at the ends. Owned by the first choice.
class ChoiceArrows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChoiceArrows)

public:
    static void attach(const QList<QWidget *> &choices);
    ~ChoiceArrows() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ChoiceArrows(const QList<QWidget *> &choices);

    QList<QPointer<QWidget>> _choices;
};

} // namespace corvantile
