#include "view/account/faq_page.h"

#include "utils/app_colors.h"
#include "widget/corvantile_app_bar.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

const QList<FaqItem> &FaqPage::items()
{
    static const QList<FaqItem> list {
        {QStringLiteral("كيف اضيف موظف جديد؟"),
            QStringLiteral("من الصفحة الرئيسية اختر إضافة موظف، ثم املأ البيانات المطلوبة واحفظ. يمكنك أيضاً الوصول من "
                           "تبويب الموظفين.")},
        {QStringLiteral("كيف اعرض مكافأة للموظف؟"),
            QStringLiteral(
                "استخدم الإجراء السريع «صرف مكافأة» من لوحة الفرع، أو من الإدارة المالية بعد اختيار الموظف.")},
        {QStringLiteral("كيف اخصم من راتب الموظف؟"),
            QStringLiteral("من الإجراءات السريعة اختر «خصم راتب»، حدد الموظف والمبلغ والسبب ثم أكد العملية.")},
    };
    return list;
}

QList<int> FaqPage::filteredIndices(const QString &query)
{
    const QString needle = query.trimmed();
    QList<int> found;
    for (int i = 0; i < items().size(); ++i) {
        if (needle.isEmpty() || items()[i].question.contains(needle) || items()[i].answer.contains(needle))
            found.append(i);
    }
    return found;
}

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
    setObjectName(QStringLiteral("faqPage"));
}

FaqPage::~FaqPage() = default;

void FaqPage::build(QWidget *content)
{
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    CorvantileAppBar::Options bar;
    bar.backgroundColor = AppColors::pageBackground();
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(QStringLiteral("الأسئلة الشائعة"), bar, content));
    auto *list = new QVBoxLayout;
    list->setContentsMargins(16, 12, 16, 24);
    list->setSpacing(10);

    auto *search = new QLineEdit(content);
    search->setObjectName(QStringLiteral("faqSearch"));
    search->setPlaceholderText(QStringLiteral("ابحث..."));
    search->setFixedHeight(52);
    search->setAlignment(Qt::AlignRight);
    search->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid %1; border-radius: 14px; "
                                         "padding: 0 14px; font-size: 14px; font-weight: 700; color: #1A1C1E; }")
                              .arg(AppColors::border().name()));
    search->setText(_query.peek());
    connect(search, &QLineEdit::textEdited, this, [this](const QString &text) { _query.set(text); });
    list->addWidget(search);

    const QList<int> shown = filteredIndices(_query.get());
    const std::optional<int> expanded = _expanded.get();
    for (const int index : shown) {
        const FaqItem &item = items()[index];
        const bool open = expanded == index;
        auto *tile = new QFrame(content);
        tile->setObjectName(QStringLiteral("faqTile%1").arg(index));
        tile->setProperty("expanded", open);
        tile->setStyleSheet(
            QStringLiteral("#faqTile%1 { background: white; border: 1px solid %2; border-radius: 14px; }")
                .arg(index)
                .arg(AppColors::border().name()));
        auto *column = new QVBoxLayout(tile);
        auto *head = new QPushButton((open ? QStringLiteral("▴  ") : QStringLiteral("▾  ")) + item.question, tile);
        head->setObjectName(QStringLiteral("faqQuestion%1").arg(index));
        head->setFlat(true);
        head->setStyleSheet(QStringLiteral("QPushButton { text-align: right; border: none; font-size: 14px; "
                                           "font-weight: 800; color: %1; padding: 6px; }")
                                .arg(AppColors::titleText().name()));
        connect(head, &QPushButton::clicked, this,
            [this, index] { _expanded.set(_expanded.peek() == index ? std::nullopt : std::optional<int>(index)); });
        column->addWidget(head);
        if (open) {
            auto *answer = new QLabel(item.answer, tile);
            answer->setObjectName(QStringLiteral("faqAnswer%1").arg(index));
            answer->setWordWrap(true);
            answer->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; padding: 0 6px 6px 6px;")
                                      .arg(AppColors::bodyText().name()));
            column->addWidget(answer);
        }
        list->addWidget(tile);
    }
    if (shown.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("لا توجد نتائج"), content);
        none->setObjectName(QStringLiteral("noResults"));
        none->setAlignment(Qt::AlignCenter);
        none->setStyleSheet(
            QStringLiteral("color: %1; font-size: 15px; padding: 24px;").arg(AppColors::bodyText().name()));
        list->addWidget(none);
    }
    list->addStretch(1);
    page->addLayout(list, 1);
    if (search->hasFocus() || !_query.peek().isEmpty())
        search->setFocus();
}

} // namespace corvantile
