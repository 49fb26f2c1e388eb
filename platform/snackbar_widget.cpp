#include "platform/snackbar_widget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace platform {

SnackbarWidget::SnackbarWidget(QWidget *parent)
    : QFrame(parent)
    , _title(new QLabel(this))
    , _message(new QLabel(this))
{
    setObjectName(QStringLiteral("snackbar"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#snackbar { background: rgba(30, 41, 59, 235); border-radius: 12px; }"
                                 "#snackbar QLabel { color: white; background: transparent; }"));
    _title->setObjectName(QStringLiteral("snackbarTitle"));
    _message->setObjectName(QStringLiteral("snackbarMessage"));
    QFont titleFont = _title->font();
    titleFont.setBold(true);
    _title->setFont(titleFont);
    for (QLabel *label : {_title, _message}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(4);
    layout->addWidget(_title);
    layout->addWidget(_message);
    hide();
}

SnackbarWidget::~SnackbarWidget() = default;

void SnackbarWidget::showSnackbar(const Snackbar &snackbar)
{
    _title->setText(snackbar.title);
    _title->setVisible(!snackbar.title.trimmed().isEmpty());
    _message->setText(snackbar.message);
    _margin = snackbar.margin;
    _position = snackbar.position;
}

} // namespace platform
