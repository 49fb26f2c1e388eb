/*
 * Builds the help page as one column: a close button, a greeting, two shortcut tiles, a search
 * field and the questions that match it. The typed text lives in an observable member and not in
 * the field, because build() makes a new field whenever it runs. The question list reads that text
 * through get(), while the field and the focus check use peek(). Leaving the page and opening the
 * FAQ both go through the current navigator, and do nothing when there is none.
 */
#include "view/account/support_center_page.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "widget/page_frame.h"

#include "view/account/faq_page.h"
#include "view/account/faq_row.h"
#include "view/account/top_nav_tile.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/navigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::SupportCenterPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

SupportCenterPage::SupportCenterPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"supportCenterPage"_s);
}

SupportCenterPage::~SupportCenterPage() = default;

void SupportCenterPage::build(QWidget *content)
{
    fillBackground(content, AppColors::pageBackground());
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(16, 12, 16, 24);
    list->setSpacing(10);
    auto *close = new QPushButton(content);
    close->setObjectName(u"closeButton"_s);
    close->setIcon(QIcon(assetIcon(u"close"_s, AppColors::titleText(), 20, content->devicePixelRatioF())));
    //: A tooltip of the support center page.
    close->setToolTip(tr("إغلاق"));
    close->setAccessibleName(close->toolTip());
    close->setFlat(true);
    // The navigator is fetched at the click, so no pointer to it is held for the life of the page.
    connect(close, &QPushButton::clicked, this, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop();
    });
    list->addWidget(close, 0, Qt::AlignLeft);
    //: A label of the support center page.
    auto *hello = new QLabel(tr("مرحبا  👋"), content);
    hello->setAlignment(Qt::AlignCenter);
    kit::setTextFont(hello, 20, QFont::Black);
    kit::setTextColour(hello, AppColors::titleText());
    list->addWidget(hello);
    auto *how = new QLabel(tr("كيف يمكننا مساعدتك"), content);
    how->setAlignment(Qt::AlignCenter);
    kit::setTextFont(how, 20, QFont::Black);
    kit::setTextColour(how, AppColors::titleText());
    list->addWidget(how);
    // Where the support messages should lead is not decided yet.
    auto *messages = new TopNavTile(
        //: A text of the support center page.
        tr("رسائل الدعم"), u"help_outline"_s, AppColors::selectedBackground(), AppColors::primary(), [] {}, content);
    messages->setObjectName(u"supportMessagesTile"_s);
    list->addWidget(messages);
    auto *faq = new TopNavTile(
        //: A text of the support center page.
        tr("الاسئلة الشائعة"), u"list_bulleted"_s, AppColors::successBackground(), AppColors::success(),
        [] {
            // The route constant selects the page, so this file needs no knowledge of how the
            // target is built; the result of the push is dropped on purpose.
            if (platform::Navigator *navigator = platform::Navigator::current())
                (void)navigator->push(routes::faq);
        },
        content);
    faq->setObjectName(u"faqTile"_s);
    list->addWidget(faq);
    auto *search = new QLineEdit(content);
    search->setObjectName(u"supportSearch"_s);
    //: A field's placeholder of the support center page.
    search->setPlaceholderText(tr("ادخل للبحث"));
    search->setFixedHeight(52);
    // Qt mirrors a plain AlignRight in a right-to-left layout, which would put the text on the
    // left. AlignAbsolute keeps it on the right in either direction.
    search->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    kit::makeField(search, {AppColors::surface(), AppColors::subtleBorder(), 14, 1}, QMargins(14, 0, 14, 0));
    kit::setTextFont(search, 14, QFont::Bold);
    kit::setTextColour(search, AppColors::titleText());
    // Fills the fresh field with what was typed before, so the text survives a further run of
    // build().
    search->setText(_query.peek());
    // The signal is textEdited and not textChanged, since setText() does not emit it. Thus only
    // the user's typing writes to the query, and filling the field from the query cannot feed back
    // into it.
    connect(search, &QLineEdit::textEdited, this, [this](const QString &text) { _query.set(text); });
    list->addWidget(search);
    // The filtering itself belongs to the FAQ page, so both pages share one rule for what matches.
    // The rows carry an empty tap action here and the same object name, so that name does not tell
    // them apart.
    for (const QString &question : FaqPage::filteredQuestions(_query.get())) {
        auto *row = new FaqRow(
            question, [] {}, content);
        row->setObjectName(u"supportQuestion"_s);
        list->addWidget(row);
    }
    // The stretch takes the leftover height, which keeps a short result list at the top instead of
    // spreading it out.
    list->addStretch(1);
    // A new field does not have the keyboard focus, so it is given back while a search is under
    // way. With an empty query, as on the first build, the focus is left alone.
    if (!_query.peek().isEmpty())
        search->setFocus();
}

} // namespace corvantile

#include "moc_support_center_page.cpp"
