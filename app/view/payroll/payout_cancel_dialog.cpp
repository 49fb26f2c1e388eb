/*
 * Asks for confirmation before a recorded payout is cancelled and takes an optional reason. show()
 * hands a new dialog to the navigator and waits for its result. The type of that result carries
 * the answer: the back button closes with a bool, the confirm button with the typed string. An
 * empty string is therefore still a confirmation, and callers must test whether the optional is
 * set, not whether the reason is empty.
 */
#include "view/payroll/payout_cancel_dialog.h"

#include "utils/app_colors.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::PayoutCancelDialog

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

PayoutCancelDialog::PayoutCancelDialog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"payoutCancelDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), platform::pxRadius(16), 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(platform::px(20), platform::px(18), platform::px(20), platform::px(14));
    column->setSpacing(platform::px(10));
    auto *title = new QLabel(tr("إلغاء تسجيل الصرف؟"), this);
    kit::setTextColour(title, AppColors::titleText());
    kit::setTextFont(title, platform::pxFont(17), QFont::Bold);
    column->addWidget(title);
    auto *text = new QLabel(tr("ستُعاد المكافآت والخصومات المرتبطة بهذا الصرف لتُسوَّى في عملية لاحقة. "
                               "لا يمكن التراجع من التطبيق."),
        this);
    text->setWordWrap(true);
    kit::setTextColour(text, AppColors::secondaryText());
    column->addWidget(text);
    auto *label = new QLabel(tr("سبب الإلغاء (اختياري)"), this);
    kit::setTextColour(label, AppColors::bodyText());
    kit::setTextFont(label, 0, QFont::Bold);
    column->addWidget(label);
    _reason = new QPlainTextEdit(this);
    _reason->setObjectName(u"payoutCancelReason"_s);
    // Leaves room for two lines at the field's current font; longer reasons scroll.
    _reason->setFixedHeight(_reason->fontMetrics().lineSpacing() * 2 + platform::px(14));
    column->addWidget(_reason);
    auto *actions = new QHBoxLayout;
    //: A button of the payout cancel dialog.
    auto *back = new QPushButton(tr("رجوع"), this);
    back->setObjectName(u"payoutCancelBack"_s);
    back->setFlat(true);
    //: A button of the payout cancel dialog.
    auto *confirm = new QPushButton(tr("إلغاء الصرف"), this);
    confirm->setObjectName(u"payoutCancelConfirm"_s);
    kit::makeFilled(confirm, AppColors::failureText(), platform::px(8));
    kit::setPadding(confirm, QSize(platform::px(22), platform::px(8)));
    kit::setTextFont(confirm, 0, QFont::Bold);
    // The single way out for both buttons. It is copied into each connection and holds only the
    // dialog pointer; without a current navigator a press does nothing.
    const auto close = [this](const QVariant &result) {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->closeOverlay(this, result);
    };
    connect(back, &QPushButton::clicked, this, [close] { close(false); });
    // The reason is read at the press, so it includes the last edit.
    connect(confirm, &QPushButton::clicked, this, [this, close] { close(_reason->toPlainText()); });
    actions->addStretch(1);
    actions->addWidget(back);
    actions->addWidget(confirm);
    column->addLayout(actions);
}

PayoutCancelDialog::~PayoutCancelDialog() = default;

QCoro::Task<std::optional<QString>> PayoutCancelDialog::show(platform::Navigator &navigator)
{
    const QVariant answer = co_await navigator.showDialog(new PayoutCancelDialog);
    // The exact type is compared because a bool also converts to a string: toString() on the back
    // button's false would give "false" and pass for a reason. An invalid result, which has no
    // type, gives none as well.
    if (answer.metaType() != QMetaType::fromType<QString>())
        co_return std::nullopt;
    co_return answer.toString();
}

} // namespace corvantile

#include "moc_payout_cancel_dialog.cpp"
