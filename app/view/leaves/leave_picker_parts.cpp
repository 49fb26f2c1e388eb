#include "view/leaves/leave_picker_parts.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_delegate.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::leave_picker {

using platform::px;

void stylePanel(QWidget *sheet, const QString &objectName, double heightShare)
{
    sheet->setObjectName(objectName);
    sheet->setLayoutDirection(Qt::RightToLeft);
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setStyleSheet(u"#%1 { background: white; border-top-left-radius: %2px; "
                         u"border-top-right-radius: %2px; }"_s.arg(objectName)
                             .arg(px(20)));
    if (const platform::Navigator *navigator = platform::Navigator::current(); navigator && navigator->view())
        sheet->setFixedHeight(qRound(navigator->view()->height() * heightShare));
}

QWidget *dragHandle(QWidget *parent)
{
    auto *handle = new QWidget(parent);
    handle->setObjectName(u"leavePickerHandle"_s);
    handle->setFixedSize(px(44), px(5));
    handle->setAttribute(Qt::WA_StyledBackground);
    handle->setStyleSheet(
        u"background: "_s + AppColors::emptyStateIcon().name() + u"; border-radius: %1px;"_s.arg(px(3)));
    return handle;
}

QLineEdit *searchField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(u"leavePickerSearch"_s);
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    field->setLayoutDirection(Qt::RightToLeft);
    field->addAction(QIcon(u":/assets/icons/search.svg"_s), QLineEdit::LeadingPosition);
    field->setMinimumHeight(px(44));
    field->setStyleSheet(u"QLineEdit { background: %3; border: 1px solid %4; border-radius: %1px; "
                         u"padding: 0 %2px; color: %5; } QLineEdit:disabled { color: %6; }"_s.arg(px(12))
                             .arg(px(8))
                             .arg(AppColors::pageBackground().name(), AppColors::border().name(),
                                 AppColors::titleText().name(), AppColors::mutedText().name()));
    return field;
}

void setSearchHint(QLineEdit *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    field->setFont(appFontFor(hint, platform::pxFont(14)));
}

QListView *cardList(const QString &objectName, LeaveDirectoryDelegate *delegate, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    list->setFrameShape(QFrame::NoFrame);
    list->setLayoutDirection(Qt::RightToLeft);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(u"QListView { background: white; border: none; }"_s);
    list->setItemDelegate(delegate);
    delegate->setParent(list);
    QObject::connect(delegate, &LeaveDirectoryDelegate::imageReady, list->viewport(), qOverload<>(&QWidget::update));
    return list;
}

StatusBox::StatusBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"leavePickerStatus"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, px(24), 0, px(24));
    column->setSpacing(px(10));
    auto *ring = new platform::ProgressRing(this);
    ring->setObjectName(u"leavePickerRing"_s);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(26), px(26));
    _ring = ring;
    column->addWidget(ring, 0, Qt::AlignHCenter);
    _label = new QLabel(this);
    _label->setObjectName(u"leavePickerStatusText"_s);
    _label->setAlignment(Qt::AlignCenter);
    _label->setWordWrap(true);
    column->addWidget(_label);
    _retry = new QPushButton(this);
    _retry->setObjectName(u"leavePickerRetry"_s);
    _retry->setCursor(Qt::PointingHandCursor);
    _retry->setMinimumHeight(px(40));
    _retry->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; "
                          u"border-radius: %2px; padding: 0 %3px; }"_s.arg(AppColors::primary().name())
                              .arg(px(10))
                              .arg(px(18)));
    column->addWidget(_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(_retry, &QPushButton::clicked, this, &StatusBox::retryRequested);
}

StatusBox::~StatusBox() = default;

void StatusBox::showLoading(const QString &text)
{
    _ring->show();
    _retry->hide();
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    _label->setStyleSheet(u"color: %1;"_s.arg(AppColors::bodyText().name()));
}

void StatusBox::showError(const QString &text, const QString &retryLabel)
{
    _ring->hide();
    _retry->show();
    _retry->setText(retryLabel);
    _retry->setFont(appFontFor(retryLabel, platform::pxFont(14), QFont::Bold));
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    _label->setStyleSheet(u"color: %1;"_s.arg(AppColors::error().name()));
}

void StatusBox::showMessage(const QString &text)
{
    _ring->hide();
    _retry->hide();
    _label->setText(text);
    _label->setFont(appFontFor(text, platform::pxFont(14)));
    _label->setStyleSheet(u"color: %1;"_s.arg(AppColors::bodyText().name()));
}

} // namespace corvantile::leave_picker
