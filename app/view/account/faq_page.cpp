/*
 * Lists the fixed questions that match the search text, with at most one of them open. build()
 * reads the query and the open position, and the search field and the tiles write them back. A
 * question is identified by its position in items(), not among the hits, so the open one stays the
 * same while the filter changes.
 */
#include "view/account/faq_page.h"

#include "utils/app_colors.h"
#include "view/account/faq_accordion_tile.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::FaqPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

// The order matters: positions in this list are used as the open state and in the tiles' object
// names, and position 0 is open at first.
QList<FaqItem> FaqPage::items()
{
    return {
        {tr("كيف اضيف موظف جديد؟"),
            tr("من الصفحة الرئيسية اختر إضافة موظف، ثم املأ البيانات المطلوبة واحفظ. يمكنك أيضاً الوصول من "
               "تبويب الموظفين.")},
        {tr("كيف اعرض مكافأة للموظف؟"),
            tr("استخدم الإجراء السريع «صرف مكافأة» من لوحة الفرع، أو من الإدارة المالية بعد اختيار الموظف.")},
        {tr("كيف اخصم من راتب الموظف؟"),
            tr("من الإجراءات السريعة اختر «خصم راتب»، حدد الموظف والمبلغ والسبب ثم أكد العملية.")},
    };
}

// For example, "خصم راتب" occurs only in the third answer, so the result is the single position 2.
QList<int> FaqPage::filteredIndices(const QString &query)
{
    const QString needle = query.trimmed();
    const QList<FaqItem> all = items();
    QList<int> found;
    for (int i = 0; i < all.size(); ++i) {
        if (needle.isEmpty() || all[i].question.contains(needle) || all[i].answer.contains(needle))
            found.append(i);
    }
    return found;
}

// The same query "خصم راتب" finds nothing here, because the third question words it differently
// and answers are not looked at.
QStringList FaqPage::filteredQuestions(const QString &query)
{
    const QString needle = query.trimmed();
    QStringList found;
    for (const FaqItem &item : items()) {
        if (needle.isEmpty() || item.question.contains(needle))
            found.append(item.question);
    }
    return found;
}

FaqPage::FaqPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"faqPage"_s);
}

FaqPage::~FaqPage() = default;

void FaqPage::build(QWidget *content)
{
    PageFrame::Options options;
    //: A title of the faq page.
    options.title = tr("الأسئلة الشائعة");
    options.barBackground = AppColors::pageBackground();
    options.scrolls = false;
    options.margins = QMargins(16, 12, 16, 24);
    options.spacing = 10;
    const PageFrame frame(content, options);
    QVBoxLayout *list = frame.column();

    auto *search = new QLineEdit(content);
    search->setObjectName(u"faqSearch"_s);
    //: A field's placeholder of the faq page.
    search->setPlaceholderText(tr("ابحث..."));
    search->setFixedHeight(52);
    search->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    kit::makeField(search, {AppColors::surface(), AppColors::border(), 14, 1}, QMargins(14, 0, 14, 0));
    kit::setTextFont(search, 14, QFont::Bold);
    kit::setTextColour(search, AppColors::ink());
    // textEdited fires for the user's typing but not for setText(), so restoring the text does not
    // write the query again. The query is stored untrimmed, which keeps a space typed between two
    // words.
    search->setText(_query.peek());
    connect(search, &QLineEdit::textEdited, this, [this](const QString &text) { _query.set(text); });
    list->addWidget(search);

    const QList<FaqItem> all = items();
    const QList<int> shown = filteredIndices(_query.get());
    // An empty optional equals no index, so all tiles are then drawn collapsed.
    const std::optional<int> expanded = _expanded.get();
    // Tapping the open tile closes it, and tapping another moves the opening there: from 0, a tap
    // on 2 gives 2, and a second tap on 2 gives none.
    for (const int index : shown) {
        auto *tile = new FaqAccordionTile(
            all[index], expanded == index,
            [this, index] { _expanded.set(_expanded.peek() == index ? std::nullopt : std::optional<int>(index)); },
            content);
        tile->setObjectName(u"faqTile%1"_s.arg(index));
        list->addWidget(tile);
    }
    if (shown.isEmpty()) {
        auto *none = new QLabel(tr("لا توجد نتائج"), content);
        none->setObjectName(u"noResults"_s);
        none->setAlignment(Qt::AlignCenter);
        kit::setTextFont(none, 15);
        kit::setTextColour(none, AppColors::bodyText());
        none->setContentsMargins(24, 24, 24, 24);
        list->addWidget(none);
    }
    list->addStretch(1);
    // Each build creates a new field, so a search in progress needs the focus given back for
    // typing to go on. With an empty query, as on first opening, the field does not ask for it.
    if (search->hasFocus() || !_query.peek().isEmpty())
        search->setFocus();
}

} // namespace corvantile

#include "moc_faq_page.cpp"
