/*
 * Shows the closing page of the sign-up, with the burst, two lines of text, a status card and a
 * button over faint background circles. It reads nothing from the wizard's controller, so it
 * builds whether or not one is registered. The continue button ends the wizard: it removes the
 * controller and then replaces all pages with the branches page.
 */
#include "view/auth/signup_success_page.h"
#include "routes.h"
#include "widget/page_frame.h"

#include "controller/auth/register_controller.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "view/auth/signup_success_burst.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

namespace {

// Two large faint circles past the top-right corner and the left edge, behind everything; no input.
class DecorativeBlobs final : public QWidget
{
public:
    // The parent must not be null. The circles are not part of its layout, so they watch its
    // events to learn its size.
    explicit DecorativeBlobs(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        parent->installEventFilter(this);
    }

protected:
    // Keeps the circles as large as the parent and below its other children. It only observes: the
    // event is passed on, so the parent still handles its own resize.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            lower();
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor colour = AppColors::primary();
        colour.setAlpha(18);
        painter.setBrush(colour);
        // The longer side sets the scale. On a 400 by 800 page big is 256: the first circle is
        // centred at (438.4, -51.2), and the second at (-115.2, 440) with radius 204.8, so 89.6
        // pixels of it show at the left edge.
        const double big = qMax(width(), height()) * 0.32;
        painter.drawEllipse(QPointF(width() + big * 0.15, -big * 0.2), big, big);
        colour.setAlpha(12);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(-big * 0.45, height() * 0.55), big * 0.8, big * 0.8);
    }
};

// The controller goes first, so the sign-up data is dropped even when there is no navigator. After
// that runningWizard() finds nothing, and a wizard step built later would lead to sign-in.
void onContinue()
{
    platform::ControllerRegistry::instance().remove<RegisterController>();
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->replaceAll(routes::branches);
}

// A fixed card that reacts to nothing; its texts do not depend on the account. The stretch gives
// them the width left beside the icon box.
QWidget *statusCard(QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"signupStatusCard"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::subtleBorder(), pxRadius(16), 1});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    row->setSpacing(px(12));
    auto *iconBox = new QWidget(card);
    iconBox->setObjectName(u"statusIconBox"_s);
    iconBox->setFixedSize(px(46), px(46));
    kit::paintCard(iconBox, {AppColors::illustrationBg(), QColor(), pxRadius(12), 0});
    auto *iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(signup::icon(u"building"_s, AppColors::primary(), px(24), iconBox));
    row->addWidget(iconBox);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(2));
    texts->addWidget(
        signup::text(SignupSuccessPage::tr("حسابك مفعل الان"), 15, AppColors::appBarTitle(), QFont::Bold, card));
    auto *line = signup::text(SignupSuccessPage::tr("جميع ميزات كورفانتيل متاحة الان لموظفيك!"), 13,
        AppColors::bodyText(), QFont::Normal, card);
    line->setObjectName(u"statusCardLine"_s);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

SignupSuccessPage::SignupSuccessPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"signupSuccessPage"_s);
}

SignupSuccessPage::~SignupSuccessPage() = default;

// Has its own frame in place of scaffold(), since there is no step bar and nothing scrolls.
void SignupSuccessPage::build(QWidget *content)
{
    content->setObjectName(u"viewContent"_s);
    fillBackground(content, AppColors::surface());
    auto *blobs = new DecorativeBlobs(content);
    blobs->setObjectName(u"decorativeBlobs"_s);
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(px(24), pxHeight(40), px(24), pxHeight(24));
    auto *columnWidget = new QWidget(content);
    columnWidget->setMaximumWidth(px(480));
    outer->addWidget(columnWidget);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The burst has a fixed size, so it is centred explicitly in the wider column.
    column->addWidget(new SignupSuccessBurst(columnWidget), 0, Qt::AlignHCenter);
    column->addSpacing(pxHeight(18));
    //: The heading of the page shown once a new organisation's account is made.
    auto *heading
        = signup::text(tr("حسابك جاهز!"), 28, AppColors::primary(), QFont::ExtraBold, columnWidget, Qt::AlignHCenter);
    heading->setObjectName(u"successHeading"_s);
    column->addWidget(heading);
    column->addSpacing(pxHeight(10));
    column->addWidget(signup::text(tr("تهانينا، تم اعداد حسابك بنجاح، يمكنك البدء الان بإدارة موظفيك وتتبع الحضور"), 15,
        AppColors::bodyText(), QFont::Normal, columnWidget, Qt::AlignHCenter));
    column->addSpacing(pxHeight(22));
    column->addWidget(statusCard(columnWidget));
    // Takes up the spare height, which holds the button at the bottom of the page.
    column->addStretch(1);
    //: A button of the signup success page.
    auto *button = signup::primaryButton(tr("المتابعة"), 54, false, columnWidget);
    button->setObjectName(u"successContinueButton"_s);
    connect(button, &QPushButton::clicked, this, [] { onContinue(); });
    column->addWidget(button);
    // The event filter acts only on a resize, so the first geometry is set by hand in case content
    // already has its size. Lowering comes last, when the other children exist.
    blobs->setGeometry(content->rect());
    blobs->lower();
}

} // namespace corvantile

#include "moc_signup_success_page.cpp"
