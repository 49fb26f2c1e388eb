#pragma once

#include "widget/granular_date_pick_result.h"
#include "widget/granular_date_picker_state.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QPushButton;
class QVBoxLayout;

namespace platform {
class Navigator;
}

namespace corvantile {

// What tells the two configurations of the picker apart: the shared period filter (in the interface language) and
// the salary log's own period picker (Arabic in the Kurdish interface too, other button texts, four month columns,
// an unpadded preview day).
struct GranularDatePickerLook
{
    bool arabicOnly = false;
    QString confirmText;
    QString clearText;
    int monthColumns = 3;
    // Width over height of a month and of a day cell.
    double monthCellAspect = 2.1;
    double dayCellAspect = 1.05;
    bool paddedPreviewDay = true;
    int previewFontSize = 15;
    int yearFontSize = 28;

    [[nodiscard]] static GranularDatePickerLook shared();
    [[nodiscard]] static GranularDatePickerLook salaryLog();
};

// Filter dialog body: a whole year, a month of a year, or one day. Emits answered() on confirm or clear, and
// dismissed() on cancel or close.
class GranularDatePickerDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GranularDatePickerDialog)

public:
    static constexpr int kMaxDesignWidth = 480;
    static constexpr int kChipAnimationMs = 160;

    GranularDatePickerDialog(int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay,
        int maxYear, QWidget *parent = nullptr);
    GranularDatePickerDialog(int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay,
        int maxYear, GranularDatePickerLook look, QWidget *parent = nullptr);

    using QWidget::show;
    // Opens the picker as a modal dialog over the window. Completes with the choice or the clear order, or with
    // none when it was closed without an answer (cancel, close button, press outside). maxYear is at least 2020.
    [[nodiscard]] static QCoro::Task<std::optional<GranularDatePickResult>> show(platform::Navigator &navigator,
        int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear);
    [[nodiscard]] static QCoro::Task<std::optional<GranularDatePickResult>> show(platform::Navigator &navigator,
        int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear,
        GranularDatePickerLook look);

    [[nodiscard]] const GranularDatePickerState &state() const { return _state; }

Q_SIGNALS:
    void answered(const corvantile::GranularDatePickResult &result);
    void dismissed();

private:
    void _build();
    void _shiftYear(int step);
    void _setMonth(std::optional<int> month);
    void _setDay(std::optional<int> day);
    void _apply();
    [[nodiscard]] QPushButton *_chip(const QString &label, bool selected, bool wasSelected, const QString &objectName);
    // A grid cell's height for the columns and width-over-height of its grid.
    [[nodiscard]] static int _cellHeight(int columns, double aspect);
    [[nodiscard]] QWidget *_header();
    [[nodiscard]] QWidget *_body();
    [[nodiscard]] QWidget *_buttons();
    // The dialog's text in the interface language, or as it stands (Arabic) for an Arabic-only look.
    [[nodiscard]] QString _text(const char *source) const;

    GranularDatePickerState _state;
    GranularDatePickerLook _look;
    // The selection the chips showed before the last change, so that the changed chips blend over.
    std::optional<int> _shownMonth;
    std::optional<int> _shownDay;
    QVBoxLayout *_root = nullptr;
};

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::GranularDatePickResult)
