#include "widget/row_chooser.h"

#include "utils/app_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

RowChooser::RowChooser(
    const QString &title, const QStringList &rows, const QString &cancelLabel, bool asSheet, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("rowChooser"));
    setLayoutDirection(Qt::RightToLeft);
    setStyleSheet(asSheet ? QStringLiteral("#rowChooser { background: white; border-top-left-radius: 18px; "
                                           "border-top-right-radius: 18px; }")
                          : QStringLiteral("#rowChooser { background: white; border-radius: 16px; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, asSheet ? 20 : 10);
    column->setSpacing(4);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("chooserTitle"));
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->setStyleSheet(
        QStringLiteral("font-size: 17px; font-weight: 800; color: %1;").arg(AppColors::appBarTitle().name()));
    column->addWidget(heading);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        auto *row = new QPushButton(this);
        row->setObjectName(QStringLiteral("chooserRow%1").arg(index));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(48);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        auto *label = new QLabel(rows.at(index), row);
        label->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(AppColors::appBarTitle().name()));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *chevron = new QLabel(QStringLiteral("‹"), row);
        chevron->setStyleSheet(
            QStringLiteral("font-size: 22px; font-weight: 700; color: %1;").arg(AppColors::primary().name()));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label, 1);
        line->addWidget(chevron);
        connect(row, &QPushButton::clicked, this, [this, index] { Q_EMIT chosen(int(index)); });
        column->addWidget(row);
    }
    if (!asSheet) {
        auto *cancel = new QPushButton(cancelLabel, this);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setFlat(true);
        column->addWidget(cancel, 0, Qt::AlignLeft);
        connect(cancel, &QPushButton::clicked, this, &RowChooser::cancelled);
    }
}

RowChooser::~RowChooser() = default;

} // namespace corvantile
