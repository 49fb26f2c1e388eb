#pragma once

#include "widget/employee_picker_source.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform {
class Navigator;
}

namespace corvantile {

class MyText;
class TapTile;

// The bottom sheet that picks one employee: 72 % of the window high, a grab handle, the title with a close button,
// a search field that refilters on every keystroke, then the loading, empty or no-result line or the "all" row
// followed by the matching employees. Fed by an EmployeePickerSource; each screen gives its own texts.
class EmployeePickerSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeePickerSheet)

public:
    static constexpr double kHeightShare = 0.72;

    struct Texts
    {
        QString title;
        QString closeTooltip;
        QString searchHint;
        QString loading;
        QString empty;
        QString noResult;
        QString allTitle;
        QString allSubtitle;
    };
    struct Options
    {
        Texts texts;
        // Whether the "all" row stays above the no-result line (else the line shows alone).
        bool allRowWithNoResult = false;
        // Whether the "all" row shows at all.
        bool allRow = true;
    };

    EmployeePickerSheet(EmployeePickerSource *source, Options options, QWidget *parent = nullptr);
    ~EmployeePickerSheet() override;

    // Opens the sheet; the employee tapped, or none for the "all" row, the close button or a dismissal.
    [[nodiscard]] static QCoro::Task<std::optional<EmployeePickerOption>> pick(
        platform::Navigator &navigator, EmployeePickerSource *source, Options options);

    // The query rule: trimmed and lower-cased; empty matches everybody, else a name or job title containing it.
    [[nodiscard]] static bool matches(const EmployeePickerOption &option, const QString &query);

    [[nodiscard]] QLineEdit *searchField() const { return _search; }
    [[nodiscard]] QPushButton *closeButton() const { return _close; }
    [[nodiscard]] TapTile *allRow() const { return _all; }
    // The rows of the employees shown now, in order.
    [[nodiscard]] QList<TapTile *> shownRows() const;
    // The loading, empty or no-result line; "" while none shows.
    [[nodiscard]] QString messageText() const;

Q_SIGNALS:
    void employeeChosen(const corvantile::EmployeePickerOption &option);
    void closedWithoutChoice();

private:
    void _rebuildRows();
    void _applySearch();
    [[nodiscard]] TapTile *_row(
        const QString &title, const QString &subtitle, const std::optional<QString> &image, const QString &icon);

    QPointer<EmployeePickerSource> _source;
    Options _options;
    QLineEdit *_search = nullptr;
    QPushButton *_close = nullptr;
    QWidget *_list = nullptr;
    QVBoxLayout *_rows = nullptr;
    TapTile *_all = nullptr;
    QList<TapTile *> _employeeRows;
    QList<EmployeePickerOption> _shownOptions;
    MyText *_message = nullptr;
    QWidget *_messageBox = nullptr;
};

} // namespace corvantile
