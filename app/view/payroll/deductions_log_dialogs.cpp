/*
 * Builds two dialogs of the deductions log, the filter and the employee picker, and turns each
 * one's closing into an optional result. Both are coroutines that follow the same path: build a
 * card, hand it to the navigator's showDialog, suspend, and read the QVariant that a callback
 * passed to closeOverlay. An empty QVariant stands for no choice and comes back as nullopt.
 * Neither dialog applies anything itself; the caller acts on the returned value.
 */
#include "view/payroll/deductions_log_dialogs.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_delegate.h"
#include "view/leaves/leave_directory_filter_model.h"
#include "view/leaves/leave_directory_model.h"
#include "view/leaves/leave_picker_parts.h"
#include "view/payroll/deductions_log_parts.h"
#include "widget/asset_picture.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/overlay_options.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::deductions_log {

using platform::px;

namespace {

// The card is made without a parent, since it is handed to the navigator's showDialog once it is
// filled.
QWidget *dialogCard(const QString &objectName)
{
    auto *card = new QWidget;
    card->setObjectName(objectName);
    card->setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(card, {AppColors::surface(), QColor(), px(20), 0});
    return card;
}

// The returned layout has no parent yet and must be added to the card's layout by the caller. The
// button belongs to the card passed in, which is also the context of the close callback, so the
// callback goes when that widget does.
QHBoxLayout *titleRow(const QString &title, const QString &closeName, QWidget *card, std::function<void()> close)
{
    auto *row = new QHBoxLayout;
    row->addWidget(text(title, 17, QFont::ExtraBold, AppColors::appBarTitle(), card), 1);
    auto *button = new QToolButton(card);
    button->setObjectName(closeName);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(22), card->devicePixelRatioF())));
    button->setIconSize(QSize(px(22), px(22)));
    QObject::connect(button, &QToolButton::clicked, card, std::move(close));
    row->addWidget(button);
    return row;
}

QWidget *periodRow(const QString &label, int index, bool marked, std::function<void()> onTap, QWidget *parent)
{
    const QString name = u"deductionsPeriodRow%1"_s.arg(index);
    auto *row = new TapTile(parent);
    // The index makes the object name unique per row, and the check mark's name is built from it:
    // row 2 gives deductionsPeriodRow2 and deductionsPeriodRow2Check.
    row->setObjectName(name);
    row->setProperty("marked", marked);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row,
        {marked ? AppColors::primaryTint() : AppColors::surface(),
            marked ? AppColors::primary() : AppColors::sectionDivider(), px(12), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->addWidget(text(label, 14, marked ? QFont::ExtraBold : QFont::DemiBold,
                        marked ? AppColors::primary() : AppColors::appBarTitle(), row),
        1);
    if (marked) {
        auto *check = new QLabel(row);
        check->setObjectName(name + u"Check"_s);
        check->setPixmap(assetIcon(u"task_alt"_s, AppColors::primary(), px(18), row->devicePixelRatioF()));
        // The icon must not take the mouse, so that a tap on it counts as a tap on the row.
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(check);
    }
    QObject::connect(row, &TapTile::tapped, row, std::move(onTap));
    return row;
}

} // namespace

QCoro::Task<std::optional<DeductionsFilterChoice>> showFilterDialog(
    platform::Navigator &navigator, DeductionsFilterDialogState state)
{
    QWidget *card = dialogCard(u"deductionsFilterDialog"_s);
    // The callbacks run while the coroutine is suspended and the navigator could be gone by then,
    // hence the guarded pointer; closing then does nothing.
    QPointer<platform::Navigator> target(&navigator);
    // Each way out of the dialog that is built here goes through this helper. A choice is wrapped
    // in a QVariant, and nullopt becomes an empty one, which the end of the coroutine reads as no
    // choice.
    const auto closeWith = [target, card](std::optional<DeductionsFilterChoice> choice) {
        if (target)
            target->closeOverlay(card, choice ? QVariant::fromValue(*choice) : QVariant());
    };
    // Makes a ready callback for one action instead of running it. The period matters to the
    // period rows: choose(Action::period, 2) closes the dialog with {period, 2}, while the other
    // actions carry the default 0.
    const auto choose = [closeWith](DeductionsFilterChoice::Action action, int period = 0) {
        return [closeWith, action, period] { closeWith(DeductionsFilterChoice {action, period}); };
    };
    auto *outer = new QVBoxLayout(card);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(u"deductionsFilterBody"_s);
    fillBackground(body, AppColors::surface());
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(18), px(16), px(18), px(18));
    column->setSpacing(px(10));
    //: A title of the deductions log dialogs.
    column->addLayout(titleRow(QCoreApplication::translate("DeductionsLogDialogs", "تصفية السجل"),
        u"deductionsFilterClose"_s, body, [closeWith] { closeWith(std::nullopt); }));
    column->addWidget(filterDialogRow(u"deductionsPersonRow"_s, u"person"_s,
        //: A text of the deductions log dialogs.
        QCoreApplication::translate("DeductionsLogDialogs", "الموظف"),
        //: A text of the deductions log dialogs.
        state.personName.value_or(QCoreApplication::translate("DeductionsLogDialogs", "الكل")),
        state.personName.has_value(), choose(DeductionsFilterChoice::Action::person), {}, body));
    // A non-empty calendar label means that a date filter is active. It decides the date row's
    // text and look, the extra chip, and whether a period row may be marked.
    const bool calendar = !state.calendarLabel.isEmpty();
    // The clear callback is passed only while there is a date to clear; otherwise the row gets an
    // empty std::function. Both branches are spelled as std::function because the conditional
    // operator needs a common type.
    column->addWidget(filterDialogRow(u"deductionsDateRow"_s, u"calendar"_s,
        QCoreApplication::translate("DeductionsLogDialogs", "تصفية حسب التاريخ"),
        //: A text of the deductions log dialogs.
        calendar ? state.calendarLabel : QCoreApplication::translate("DeductionsLogDialogs", "كل الفترات"), calendar,
        choose(DeductionsFilterChoice::Action::date),
        calendar ? std::function<void()>(choose(DeductionsFilterChoice::Action::clearDate)) : std::function<void()>(),
        body));
    if (calendar)
        column->addWidget(
            //: A chip of the deductions log dialogs.
            calendarPeriodChip(QCoreApplication::translate("DeductionsLogDialogs", "نتائج: ") + state.calendarLabel,
                choose(DeductionsFilterChoice::Action::date), choose(DeductionsFilterChoice::Action::clearDate), body));
    //: A label of the deductions log dialogs.
    QLabel *heading = text(QCoreApplication::translate("DeductionsLogDialogs", "اختر الفترة"), 14, QFont::Bold,
        AppColors::appBarTitle(), body);
    heading->setContentsMargins(0, px(6), 0, 0);
    column->addWidget(heading);
    // A calendar date takes the place of the fixed periods, so no row is marked while one is set.
    // With periodIndex 2 and no date row 2 is marked; with a date none is, though each row can
    // still be tapped.
    for (int index = 0; index < state.periodLabels.size(); ++index)
        column->addWidget(periodRow(state.periodLabels.at(index), index, !calendar && index == state.periodIndex,
            choose(DeductionsFilterChoice::Action::period, index), body));
    column->addStretch(1);
    // The body is handed over once its layout is filled, and the scroll area owns it from then on.
    scroll->setWidget(body);
    outer->addWidget(scroll);
    // A scroll area's own size hint is limited and does not follow tall content, so the card asks
    // for the height itself. At scale 1 a body of 500 gives 504, and one of 900 gives 640 and
    // scrolls. The body must be complete before it is measured.
    card->setMinimumHeight(std::min(body->sizeHint().height() + px(4), px(640)));

    platform::OverlayOptions options;
    options.barrierOpacity = 0.45;
    options.dialogMaxWidth = kFilterDialogMaxWidth;
    const QVariant answer = co_await navigator.showDialog(card, options);
    // An answer that holds no choice, such as the empty QVariant from the close button, ends as
    // nullopt.
    if (!answer.canConvert<DeductionsFilterChoice>())
        co_return std::nullopt;
    co_return answer.value<DeductionsFilterChoice>();
}

QCoro::Task<std::optional<LeavePickedEmployee>> pickPerson(
    platform::Navigator &navigator, QList<LeavePickedEmployee> directory)
{
    QWidget *card = dialogCard(u"deductionsPersonPicker"_s);
    card->setMaximumHeight(px(kPickerMaxHeight));
    // The picker asks for its full height but leaves 48 design units of the view free. At scale 1
    // a view 600 high gives a minimum of 552, unless kPickerMaxHeight is lower. Without a view the
    // minimum equals the maximum, which fixes the height.
    card->setMinimumHeight(
        std::min(px(kPickerMaxHeight), navigator.view() ? navigator.view()->height() - px(48) : px(kPickerMaxHeight)));
    QPointer<platform::Navigator> target(&navigator);
    // The model and the filter belong to the card, so they live as long as the dialog and need no
    // other clean-up.
    auto *model = new LeaveDirectoryModel(
        //: A text of the deductions log dialogs.
        LeaveDirectoryModel::AllRow {QCoreApplication::translate("DeductionsLogDialogs", "الكل"),
            //: A text of the deductions log dialogs.
            QCoreApplication::translate("DeductionsLogDialogs", "عرض الكل")},
        card);
    model->setEntries(std::move(directory));
    auto *filter = new LeaveDirectoryFilterModel(model, card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(10));
    //: A title of the deductions log dialogs.
    column->addLayout(titleRow(QCoreApplication::translate("DeductionsLogDialogs", "الموظف"),
        u"deductionsPickerClose"_s, card, [target, card] {
            if (target)
                target->closeOverlay(card);
        }));
    QLineEdit *search = leave_picker::searchField(card);
    search->setObjectName(u"deductionsPickerSearch"_s);
    leave_picker::setSearchHint(search, QCoreApplication::translate("DeductionsLogDialogs", "بحث عن موظف أو مدير فرع"));
    column->addWidget(search);
    QListView *list = leave_picker::cardList(
        u"deductionsPickerList"_s, new LeaveDirectoryDelegate(LeaveDirectoryDelegate::Kind::Single), card);
    list->setModel(filter);
    column->addWidget(list, 1);
    // Each edit of the search text goes straight to the filter; the source model keeps the full
    // directory.
    QObject::connect(search, &QLineEdit::textChanged, filter, &LeaveDirectoryFilterModel::setQuery);
    QObject::connect(list, &QListView::clicked, card, [target, card, model, filter](const QModelIndex &index) {
        if (!target || !index.isValid())
            return;
        // The clicked index counts filtered rows, so it has to be mapped back before the source
        // model is asked. If the query leaves just source row 5, it is shown as row 0 and maps
        // back to 5.
        const int row = filter->mapToSource(index).row();
        const LeavePickedEmployee *entry = model->entryAt(row);
        // The entry is copied into the QVariant because the pointer leads into the model, which
        // goes with the card. A row without an entry closes with an empty QVariant.
        target->closeOverlay(card, entry ? QVariant::fromValue(*entry) : QVariant());
    });

    platform::OverlayOptions options;
    options.barrierOpacity = 0.45;
    options.dialogMaxWidth = kPickerMaxWidth;
    const QVariant answer = co_await navigator.showDialog(card, options);
    // Closing by the button and tapping a row without an entry both arrive here as an empty
    // answer, so the caller gets nullopt for either and cannot tell them apart.
    if (!answer.canConvert<LeavePickedEmployee>())
        co_return std::nullopt;
    co_return answer.value<LeavePickedEmployee>();
}

} // namespace corvantile::deductions_log
