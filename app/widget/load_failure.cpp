/*
 * Stacks a wrapped message and a retry button in one holder widget, which the parent owns. The
 * labels, the button and the click connection all hang on the holder, so deleting it removes the
 * whole view.
 */
#include "widget/load_failure.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

QWidget *loadFailure(const QString &message, const std::function<void()> &onRetry, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *text = new QLabel(message, holder);
    text->setObjectName(u"errorText"_s);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(appFontFor(message, platform::pxFont(15)));
    // Changes the text colour in a copy of the label's own palette, so the other colours stay as
    // they were.
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, AppColors::failureText());
    text->setPalette(palette);
    //: A button of the load failure.
    QPushButton *retry = kit::primaryButton(QCoreApplication::translate("LoadFailure", "إعادة المحاولة"), holder);
    retry->setObjectName(u"retryButton"_s);
    // The callback is copied into the connection, so the caller's function need not live on; an
    // empty one makes the click do nothing.
    QObject::connect(retry, &QPushButton::clicked, holder, [onRetry] {
        if (onRetry)
            onRetry();
    });
    // Given more height than it needs, the message and its retry stay together in the middle.
    column->addStretch();
    column->addWidget(text);
    column->addWidget(retry, 0, Qt::AlignCenter);
    column->addStretch();
    return holder;
}

} // namespace corvantile
