/*
 * Lays out a success message from a Look, a body text and a callback, with the continue button at
 * the bottom. The page paints its own background and two pale circles in paintEvent, while build
 * fills a see-through content widget on top of them. A click on the button runs the callback; the
 * page itself does not navigate or close.
 */
#include "widget/success_page.h"

#include "utils/app_colors.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::SuccessPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

SuccessPage::SuccessPage(Look look, QString body, std::function<void()> onContinue, QWidget *parent)
    : platform::View(parent)
    , _look(std::move(look))
    , _body(std::move(body))
    , _onContinue(std::move(onContinue))
{
    setLayoutDirection(Qt::RightToLeft);
}

SuccessPage::~SuccessPage() = default;

void SuccessPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), AppColors::pageBackground());
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuccessBurstIcon::primaryAt(0.07));
    // 80 above the top edge and 100 past the right one; 90 past the left edge and 120 above the bottom.
    painter.drawEllipse(QRectF(width() - px(280) + px(100), -px(80), px(280), px(280)));
    // lowerBlobDesignDrop moves this circle down. With px at one to one and a height of 800, a
    // drop of 0 puts its top at 440 and a drop of 40 at 480.
    painter.drawEllipse(
        QRectF(-px(90), height() - px(120) - px(240) + px(_look.lowerBlobDesignDrop), px(240), px(240)));
}

void SuccessPage::build(QWidget *content)
{
    // Keeps the content from filling its own background, so the circles painted by the page show
    // through.
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(24), px(24), px(24), px(24));
    column->setSpacing(px(12));
    // This stretch and the equal one after the body share the spare height, which centres the icon
    // and texts and keeps the button at the bottom edge.
    column->addStretch(1);
    column->addWidget(new SuccessBurstIcon(_look.icon, _look.iconSize, _look.rings, content), 0, Qt::AlignHCenter);

    MyText::Style titleStyle;
    titleStyle.color = AppColors::primary();
    titleStyle.fontWeight = _look.titleWeight;
    titleStyle.textAlign = Qt::AlignHCenter;
    auto *title = new MyText(_look.title, _look.titleSize, titleStyle, content);
    title->setObjectName(u"successTitle"_s);
    column->addWidget(title);

    MyText::Style bodyStyle;
    bodyStyle.color = AppColors::appBarTitle();
    bodyStyle.textAlign = Qt::AlignHCenter;
    bodyStyle.fontWeight = QFont::Medium;
    auto *body = new MyText(_body, 15, bodyStyle, content);
    body->setObjectName(u"successBody"_s);
    column->addWidget(body);
    column->addStretch(1);

    //: A button of the success page.
    auto *button = new QPushButton(tr("المتابعة"), content);
    button->setObjectName(u"continueButton"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(px(54));
    kit::makeFilled(button, AppColors::primary(), px(14));
    kit::setTextFont(button, platform::pxFont(17), QFont::Bold);
    // With the page as context, the connection ends when the page is destroyed. The callback may
    // be empty, and calling an empty std::function would throw, so the click then does nothing.
    connect(button, &QPushButton::clicked, this, [this] {
        if (_onContinue)
            _onContinue();
    });
    column->addWidget(button);
}

} // namespace corvantile

#include "moc_success_page.cpp"
