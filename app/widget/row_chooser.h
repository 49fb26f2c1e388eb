#pragma once

#include <QFrame>
#include <QStringList>

namespace corvantile {

// A title over rows of labels, each with a forward chevron; as a dialog it ends with a cancel button, as a bottom
// sheet (white, rounded top corners) it has none.
class RowChooser final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowChooser)

public:
    RowChooser(const QString &title, const QStringList &rows, const QString &cancelLabel, bool asSheet,
        QWidget *parent = nullptr);
    ~RowChooser() override;

Q_SIGNALS:
    void chosen(int row);
    void cancelled();
};

} // namespace corvantile
