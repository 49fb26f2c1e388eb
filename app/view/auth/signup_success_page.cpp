#include "view/auth/signup_success_page.h"
#include "routes.h"

#include "controller/auth/register_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "view/auth/signup_success_burst.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxHeight;
using platform::pxRadius;

namespace {

// Two large faint circles past the top-right corner and the left edge, behind everything; no input.
class DecorativeBlobs final : public QWidget
{
public:
    explicit DecorativeBlobs(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        parent->installEventFilter(this);
    }

protected:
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
        const double big = qMax(width(), height()) * 0.32;
        painter.drawEllipse(QPointF(width() + big * 0.15, -big * 0.2), big, big);
        colour.setAlpha(12);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(-big * 0.45, height() * 0.55), big * 0.8, big * 0.8);
    }
};

void onContinue()
{
    platform::ControllerRegistry::instance().remove<RegisterController>();
    if (auto *navigator = platform::Navigator::current())
        (void)navigator->replaceAll(routes::branches);
}

QWidget *statusCard(const AppLocalizations &l10n, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("signupStatusCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#signupStatusCard { background: white; border: 1px solid %1; border-radius: %2px; }")
            .arg(AppColors::subtleBorder().name())
            .arg(pxRadius(16)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(14), pxHeight(14), px(14), pxHeight(14));
    row->setSpacing(px(12));
    auto *iconBox = new QWidget(card);
    iconBox->setObjectName(QStringLiteral("statusIconBox"));
    iconBox->setAttribute(Qt::WA_StyledBackground);
    iconBox->setFixedSize(px(46), px(46));
    iconBox->setStyleSheet(QStringLiteral("#statusIconBox { background: %1; border-radius: %2px; }")
                               .arg(AppColors::illustrationBg().name())
                               .arg(pxRadius(12)));
    auto *iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(signup::icon(QStringLiteral("building"), AppColors::primary(), px(24), iconBox));
    row->addWidget(iconBox);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pxHeight(2));
    texts->addWidget(
        signup::text(l10n.pick(QStringLiteral("حسابك مفعل الان"), QStringLiteral("هەژمارەکەت ئێستا چالاکە")), 15,
            AppColors::appBarTitle(), QFont::Bold, card));
    auto *line
        = signup::text(l10n.pick(QStringLiteral("جميع ميزات كورفانتيل متاحة الان لموظفيك!"),
                           QStringLiteral("هەموو تایبەتمەندییەکانی \"كورفانتيل\" ئێستا بەردەستن بۆ فەرمانبەرەکانت")),
            13, AppColors::bodyText(), QFont::Normal, card);
    line->setObjectName(QStringLiteral("statusCardLine"));
    texts->addWidget(line);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

SignupSuccessPage::SignupSuccessPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(QStringLiteral("signupSuccessPage"));
}

SignupSuccessPage::~SignupSuccessPage() = default;

void SignupSuccessPage::build(QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    content->setObjectName(QStringLiteral("viewContent"));
    content->setStyleSheet(QStringLiteral("#viewContent { background: white; }"));
    auto *blobs = new DecorativeBlobs(content);
    blobs->setObjectName(QStringLiteral("decorativeBlobs"));
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(px(24), pxHeight(40), px(24), pxHeight(24));
    auto *columnWidget = new QWidget(content);
    columnWidget->setMaximumWidth(px(480));
    outer->addWidget(columnWidget);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SignupSuccessBurst(columnWidget), 0, Qt::AlignHCenter);
    column->addSpacing(pxHeight(18));
    auto *heading = signup::text(l10n.pick(QStringLiteral("حسابك جاهز!"), QStringLiteral("هەژمارەکەت ئامادەیە!")), 28,
        AppColors::primary(), QFont::ExtraBold, columnWidget, Qt::AlignHCenter);
    heading->setObjectName(QStringLiteral("successHeading"));
    column->addWidget(heading);
    column->addSpacing(pxHeight(10));
    column->addWidget(
        signup::text(l10n.pick(QStringLiteral("تهانينا، تم اعداد حسابك بنجاح، يمكنك البدء الان بإدارة موظفيك "
                                              "وتتبع الحضور"),
                         QStringLiteral("پیرۆزە، هەژمارەکەت بە سەرکەوتوویی دروستکرا، ئێستا دەتوانیت دەست "
                                        "بکەیت بە بەڕێوەبردنی فەرمانبەرەکانت و چاودێری ئامادەبوون")),
            15, AppColors::bodyText(), QFont::Normal, columnWidget, Qt::AlignHCenter));
    column->addSpacing(pxHeight(22));
    column->addWidget(statusCard(l10n, columnWidget));
    column->addStretch(1);
    auto *button = signup::primaryButton(
        l10n.pick(QStringLiteral("المتابعة"), QStringLiteral("بەردەوامبوون")), 54, false, columnWidget);
    button->setObjectName(QStringLiteral("successContinueButton"));
    connect(button, &QPushButton::clicked, this, [] { onContinue(); });
    column->addWidget(button);
    blobs->setGeometry(content->rect());
    blobs->lower();
}

} // namespace corvantile
