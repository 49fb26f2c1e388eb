/*
 * Fills the placeholder home page with a bold note and a button that opens the branch list. The
 * constructor sets only the name and the direction; the widgets are made in build, on the content
 * widget it is handed.
 */
#include "view/branches/home_placeholder_page.h"
#include "routes.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::HomePlaceholderPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

HomePlaceholderPage::HomePlaceholderPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"homePlaceholderPage"_s);
    // Fixed to right to left, whatever direction the application runs in.
    setLayoutDirection(Qt::RightToLeft);
}

HomePlaceholderPage::~HomePlaceholderPage() = default;

void HomePlaceholderPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setSpacing(platform::pxHeight(16));
    // This stretch and the equal one at the end share the spare height, which keeps the note and
    // the button centred.
    column->addStretch(1);
    MyText::Style style;
    style.color = AppColors::appBarTitle();
    style.fontWeight = QFont::Bold;
    style.textAlign = Qt::AlignHCenter;
    auto *note = new MyText(tr("الشاشة الرئيسية قيد الإنشاء"), 18, style, content);
    note->setObjectName(u"homePlaceholderText"_s);
    column->addWidget(note);
    //: A label of the home placeholder page.
    const QString label = tr("الفروع");
    auto *open = new QPushButton(label, content);
    open->setObjectName(u"homeBranchesButton"_s);
    open->setCursor(Qt::PointingHandCursor);
    open->setFont(appFontFor(label, platform::pxFont(15), QFont::Bold));
    open->setMinimumHeight(platform::pxHeight(44));
    kit::makeFilled(open, AppColors::primary(), platform::pxRadius(12));
    kit::setPadding(open, QSize(platform::px(28), 0));
    // The navigator is looked up at the click, not stored, and a click without one does nothing.
    // The result of push is dropped, so nothing here waits for the branch list to close.
    connect(open, &QPushButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            (void)navigator->push(routes::branches);
    });
    column->addWidget(open, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_home_placeholder_page.cpp"
