#include "view/fingerprint/instant_fingerprint_success_page.h"

#include "controller/continue_to_branch_home.h"
#include "utils/app_colors.h"
#include "widget/my_text.h"
#include "widget/success_burst_icon.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

InstantFingerprintSuccessPage::InstantFingerprintSuccessPage(
    int created, int notified, int durationMinutes, QWidget *parent)
    : platform::View(parent)
    , _created(created)
    , _notified(notified)
    , _durationMinutes(durationMinutes)
{
    setObjectName(u"instantFingerprintSuccessPage"_s);
    setLayoutDirection(Qt::RightToLeft);
}

InstantFingerprintSuccessPage::~InstantFingerprintSuccessPage() = default;

QString InstantFingerprintSuccessPage::bodyText(int created, int notified, int durationMinutes)
{
    return u"طُلبت البصمة من "_s + QString::number(created) + u" موظفاً، ووصل إشعار لـ "_s + QString::number(notified)
        + u" منهم. المهلة "_s + QString::number(durationMinutes) + u" دقيقة."_s;
}

void InstantFingerprintSuccessPage::paintEvent(QPaintEvent *)
{
    // The shared light background with two pale blobs that take no taps.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), AppColors::pageBackground());
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuccessBurstIcon::primaryAt(0.07));
    painter.drawEllipse(QRectF(width() - px(280) + px(100), -px(80), px(280), px(280)));
    painter.drawEllipse(QRectF(-px(90), height() - px(120) - px(240) + px(120), px(240), px(240)));
}

void InstantFingerprintSuccessPage::build(QWidget *content)
{
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(24), px(24), px(24), px(24));
    column->setSpacing(px(12));
    column->addStretch(1);
    column->addWidget(
        new SuccessBurstIcon(u"center_focus"_s, 44, {{2.05, 0.08}, {1.65, 0.14}}, content), 0, Qt::AlignHCenter);

    MyText::Style titleStyle;
    titleStyle.color = AppColors::primary();
    titleStyle.fontWeight = QFont::Black;
    titleStyle.textAlign = Qt::AlignHCenter;
    auto *title = new MyText(u"تم إرسال البصمة الفورية"_s, 26, titleStyle, content);
    title->setObjectName(u"successTitle"_s);
    column->addWidget(title);

    MyText::Style bodyStyle;
    bodyStyle.color = AppColors::appBarTitle();
    bodyStyle.textAlign = Qt::AlignHCenter;
    bodyStyle.fontWeight = QFont::Medium;
    auto *body = new MyText(bodyText(_created, _notified, _durationMinutes), 15, bodyStyle, content);
    body->setObjectName(u"successBody"_s);
    column->addWidget(body);
    column->addStretch(1);

    auto *button = new QPushButton(u"المتابعة"_s, content);
    button->setObjectName(u"continueButton"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(px(54));
    button->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; border-radius: %2px;"
                          " font-weight: 700; font-size: %3px; }"_s.arg(AppColors::primary().name())
                              .arg(px(14))
                              .arg(platform::pxFont(17)));
    connect(button, &QPushButton::clicked, this, [] { continueToBranchHome(); });
    column->addWidget(button);
}

} // namespace corvantile
