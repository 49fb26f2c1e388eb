/*
 * Builds a right-to-left card with an icon, a title, the question naming the employee and two
 * buttons, and turns the press into a bool for a coroutine caller. The buttons do no more than
 * emit answered(). showSuspendEmployeeConfirmDialog() connects that signal to the navigator, which
 * closes the overlay with the answer, and the awaited result of showDialog() becomes the return
 * value. A dialog made without that function therefore stays open after a press until its owner
 * closes it.
 */
#include "widget/suspend_employee_confirm_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::SuspendEmployeeConfirmDialog

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

const QColor kDeepRed = AppColors::errorText();

// A pause sign in a circle outline.
class PauseCircleGlyph final : public QWidget
{
public:
    PauseCircleGlyph(int side, QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(side, side);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = width();
        // The drawing scales with the side: at 24 px the pen is 2 px wide, and the circle's path
        // is inset by one pen width, so that the outer half of the stroke stays inside the widget.
        // The bars then run from 8.4 to 15.6.
        const double stroke = side / 12.0;
        painter.setPen(QPen(kDeepRed, stroke));
        painter.drawEllipse(QRectF(stroke, stroke, side - 2 * stroke, side - 2 * stroke));
        painter.setPen(QPen(kDeepRed, stroke, Qt::SolidLine, Qt::RoundCap));
        const double top = side * 0.35;
        const double bottom = side * 0.65;
        painter.drawLine(QPointF(side * 0.42, top), QPointF(side * 0.42, bottom));
        painter.drawLine(QPointF(side * 0.58, top), QPointF(side * 0.58, bottom));
    }
};

QPushButton *outlinedButton(const QString &label, const QString &name, const QColor &background, const QColor &border,
    const QColor &color, QFont::Weight weight, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(label, platform::pxFont(15), weight));
    kit::makeOutlined(button, {background, border, px(14), 1}, color);
    // No side padding: the buttons get their width from the equal stretch they are given in the
    // row.
    kit::setPadding(button, QSize(0, px(14)));
    return button;
}

} // namespace

QString SuspendEmployeeConfirmDialog::question(const QString &employeeName)
{
    // There is a single arg() call, so a name that itself contains %1 is shown as written.
    return tr("هل تريد تعليق الموظف «%1»؟ لن يستطيع تسجيل الدخول حتى يُفعَّل مجدداً.").arg(employeeName);
}

SuspendEmployeeConfirmDialog::SuspendEmployeeConfirmDialog(const QString &employeeName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"suspendEmployeeDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    setMaximumWidth(px(kMaxDesignWidth));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setObjectName(u"suspendEmployeeCard"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(20), 1});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setOffset(0, px(10));
    shadow->setBlurRadius(px(24));
    card->setGraphicsEffect(shadow);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(20), px(20), px(20), px(20));
    column->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(px(12));
    auto *iconBox = new QFrame(card);
    iconBox->setObjectName(u"suspendEmployeeIconBox"_s);
    iconBox->setFixedSize(px(46), px(46));
    kit::paintCard(iconBox, {AppColors::redBackground(), QColor(), px(14), 0});
    auto *iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(new PauseCircleGlyph(platform::pxFont(26), iconBox), 0, Qt::AlignCenter);
    titleRow->addWidget(iconBox);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    auto *title = new MyText(tr("تأكيد تعليق الحساب"), 18, titleStyle, card);
    title->setObjectName(u"suspendEmployeeTitle"_s);
    // The title takes the spare width, while the icon box keeps its fixed size.
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    column->addSpacing(px(14));

    MyText::Style questionStyle;
    questionStyle.color = AppColors::bodyText();
    questionStyle.height = 1.45;
    auto *text = new MyText(question(employeeName), 14, questionStyle, card);
    text->setObjectName(u"suspendEmployeeQuestion"_s);
    column->addWidget(text);
    column->addSpacing(px(22));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(px(10));
    //: A button of the suspend employee confirm dialog.
    _cancel = outlinedButton(tr("إلغاء"), u"suspendEmployeeCancel"_s, AppColors::pageBackground(), AppColors::border(),
        AppColors::appBarTitle(), QFont::DemiBold, card);
    //: A button of the suspend employee confirm dialog.
    _suspend = outlinedButton(tr("تعليق"), u"suspendEmployeeConfirm"_s, AppColors::redBackground(),
        AppColors::redBorder(), kDeepRed, QFont::Bold, card);
    // Enter keeps the employee active: suspending takes a press of its own.
    _cancel->setDefault(true);
    buttons->addWidget(_cancel, 1);
    buttons->addWidget(_suspend, 1);
    column->addLayout(buttons);

    connect(_cancel, &QPushButton::clicked, this, [this] { Q_EMIT answered(false); });
    connect(_suspend, &QPushButton::clicked, this, [this] { Q_EMIT answered(true); });
}

SuspendEmployeeConfirmDialog::~SuspendEmployeeConfirmDialog() = default;

// The name is the coroutine's own copy, so nothing here depends on the caller's string while the
// dialog is open.
QCoro::Task<bool> showSuspendEmployeeConfirmDialog(platform::Navigator &navigator, QString employeeName)
{
    auto *dialog = new SuspendEmployeeConfirmDialog(employeeName);
    QPointer<platform::Navigator> nav(&navigator);
    // The dialog is both sender and context, so its raw pointer is valid whenever the lambda runs;
    // the navigator has a lifetime of its own and goes through a QPointer.
    QObject::connect(dialog, &SuspendEmployeeConfirmDialog::answered, dialog, [nav, dialog](bool suspend) {
        if (nav)
            nav->closeOverlay(dialog, suspend);
    });
    platform::OverlayOptions options;
    // Handed over unscaled, whereas the constructor puts the same constant through px() for the
    // card's own limit.
    options.dialogMaxWidth = SuspendEmployeeConfirmDialog::kMaxDesignWidth;
    const QVariant answer = co_await navigator.showDialog(dialog, options);
    // The type is checked before the value is read, so closing without a value gives false, and so
    // would a number or text that toBool() could convert to true.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace corvantile

#include "moc_suspend_employee_confirm_dialog.cpp"
