/*
 * Asks for confirmation of a leave rejection and for an optional reason. ask() opens the sheet
 * through the navigator and waits; the two buttons emit confirmed or cancelled, and the handlers
 * in ask() close the overlay with the reason or without one. The sheet neither closes itself nor
 * rejects anything: the caller acts on the answer.
 */
#include "view/leaves/leave_rejection_sheet.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_sheet_parts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

LeaveRejectionSheet::LeaveRejectionSheet(const QString &employeeName, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = leave_sheet::card(this, u"leaveRejection"_s);
    // card() hands back the layout, and its parent widget is the card on which the contents are
    // created.
    QWidget *card = column->parentWidget();
    auto *handle = new QWidget(card);
    handle->setFixedSize(px(44), px(5));
    kit::paintCard(handle, {AppColors::border(), QColor(), px(3), 0});
    column->addWidget(handle, 0, Qt::AlignHCenter);
    //: A label of the leave rejection sheet.
    column->addWidget(leave_sheet::label(tr("رفض الطلب"), 17, QFont::ExtraBold, AppColors::appBarTitle(), card));
    column->addWidget(leave_sheet::label(employeeName, 15, QFont::Bold, AppColors::primary(), card));
    const QString hint = tr("سبب الرفض (اختياري)");
    _reason = new QPlainTextEdit(card);
    _reason->setObjectName(u"leaveRejectionReason"_s);
    _reason->setPlaceholderText(hint);
    _reason->setFont(appFontFor(hint, platform::pxFont(14)));
    _reason->setLayoutDirection(Qt::RightToLeft);
    // Measured after setFont(), since the height limits depend on the font. With a line spacing of
    // 20 the field grows from 40 to 80, plus px(20) each time.
    const int line = _reason->fontMetrics().lineSpacing();
    _reason->setMinimumHeight(2 * line + px(20));
    _reason->setMaximumHeight(4 * line + px(20));
    kit::makeTextArea(_reason, {AppColors::pageBackground(), AppColors::border(), px(12)}, px(6));
    column->addWidget(_reason);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(10));
    //: A button of the leave rejection sheet.
    _cancel = leave_sheet::button(tr("إلغاء"), u"leaveRejectionCancel"_s, QColor(), card);
    //: A button of the leave rejection sheet.
    _reject = leave_sheet::button(tr("رفض"), u"leaveRejectionConfirm"_s, AppColors::error(), card);
    _reject->setDefault(true);
    buttons->addWidget(_cancel, 1);
    buttons->addWidget(_reject, 1);
    column->addLayout(buttons);
    connect(_cancel, &QPushButton::clicked, this, &LeaveRejectionSheet::cancelled);
    // The text is read at the press and passed on untrimmed, so a blank field confirms with an
    // empty string.
    connect(_reject, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(_reason->toPlainText()); });
    // Focus waits for the next turn of the event loop, as the sheet is not on screen yet while it
    // is being constructed. With the field as context, the call is dropped if the field is deleted
    // first.
    QTimer::singleShot(0, _reason, [field = _reason] { field->setFocus(); });
}

LeaveRejectionSheet::~LeaveRejectionSheet() = default;

QCoro::Task<std::optional<QString>> LeaveRejectionSheet::ask(platform::Navigator &navigator, QString employeeName)
{
    auto *sheet = new LeaveRejectionSheet(employeeName);
    // The handlers can run after the navigator is gone, so they hold it weakly.
    QPointer<platform::Navigator> nav(&navigator);
    connect(sheet, &LeaveRejectionSheet::confirmed, sheet, [nav, sheet](const QString &reason) {
        if (nav)
            nav->closeOverlay(sheet, reason);
    });
    connect(sheet, &LeaveRejectionSheet::cancelled, sheet, [nav, sheet] {
        if (nav)
            nav->closeOverlay(sheet);
    });
    const QVariant answer = co_await navigator.showBottomSheet(sheet);
    // The type is tested and not the text, because an empty reason is still a rejection: it gives
    // an optional holding "", while a result that is no QString gives nullopt.
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

} // namespace corvantile

#include "moc_leave_rejection_sheet.cpp"
