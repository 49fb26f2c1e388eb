#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace corvantile {

class LeaveDirectoryDelegate;

// Pieces both leave pickers are made of.
namespace leave_picker {

// The white panel with top corners of 20 that a picker sheet draws, fixed at a share of the window height.
void stylePanel(QWidget *sheet, const QString &objectName, double heightShare);
[[nodiscard]] QWidget *dragHandle(QWidget *parent);
[[nodiscard]] QLineEdit *searchField(QWidget *parent);
void setSearchHint(QLineEdit *field, const QString &hint);
// The always scrollable card list.
[[nodiscard]] QListView *cardList(const QString &objectName, LeaveDirectoryDelegate *delegate, QWidget *parent);

// The loading line (a spinner above the text) or the red error text with its retry button.
class StatusBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusBox)

public:
    explicit StatusBox(QWidget *parent = nullptr);
    ~StatusBox() override;

    void showLoading(const QString &text);
    void showError(const QString &text, const QString &retryLabel);
    void showMessage(const QString &text);

    [[nodiscard]] QLabel *label() const { return _label; }
    [[nodiscard]] QPushButton *retryButton() const { return _retry; }

Q_SIGNALS:
    void retryRequested();

private:
    QWidget *_ring = nullptr;
    QLabel *_label = nullptr;
    QPushButton *_retry = nullptr;
};

} // namespace leave_picker

} // namespace corvantile
