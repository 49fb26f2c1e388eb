/*
 * Builds an amber row with a message and a retry button, owned by the given parent, and leaves it
 * to the caller to place the row and to remove it.
 */
#include "widget/not_current_bar.h"

#include "utils/app_colors.h"
#include "widget/page_kit.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corvantile {

QWidget *notCurrentBar(const QString &failure, const std::function<void()> &onRetry, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"notCurrentBar"_s);
    kit::paintCard(bar, {AppColors::amberBackground(), AppColors::amberBorder(), platform::px(10), 1});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(platform::px(12), platform::px(6), platform::px(12), platform::px(6));
    row->setSpacing(platform::px(8));
    const QString message = QCoreApplication::translate("NotCurrentBar", "ليست آخر البيانات: %1").arg(failure);
    QLabel *text = wrappedLabel(message, 13, QFont::DemiBold, AppColors::amberDark(), bar);
    text->setObjectName(u"notCurrentText"_s);
    // The stretch gives the text all the spare width, while the button keeps its own.
    row->addWidget(text, 1);
    //: A button of the not current bar.
    auto *retry = new QPushButton(QCoreApplication::translate("LoadFailure", "إعادة المحاولة"), bar);
    retry->setObjectName(u"notCurrentRetry"_s);
    kit::makeTextButton(retry, AppColors::primary(), QSize(platform::px(6), platform::px(4)));
    // The callback is copied, so the caller's function object need not outlive this call. With the
    // bar as context the connection ends when the bar is destroyed, and an empty callback makes
    // the press do nothing.
    QObject::connect(retry, &QPushButton::clicked, bar, [onRetry] {
        if (onRetry)
            onRetry();
    });
    row->addWidget(retry, 0, Qt::AlignVCenter);
    return bar;
}

} // namespace corvantile
