/*
 * Turns a load state into the one widget that stands in for the data, with the caller's retry
 * passed on to the failure view. The flags are tested in the order loading, error, empty, and the
 * first that holds wins.
 */
#include "widget/load_state.h"

#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "widget/page_kit.h"

#include "platform/progress_ring.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

QWidget *LoadState::widget(const std::function<void()> &onRetry, QWidget *parent) const
{
    // Comes first, so a retry that sets loading while the old error is still there shows the ring
    // and not the message.
    if (loading) {
        auto *holder = new QWidget(parent);
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(24, 24, 24, 24);
        auto *ring = platform::ProgressRing::turning(AppColors::primary(), 36, holder);
        ring->setObjectName(u"loadingRing"_s);
        column->addWidget(ring, 0, Qt::AlignCenter);
        return holder;
    }
    if (error)
        return loadFailure(*error, onRetry, parent);
    if (empty) {
        QLabel *text = kit::text(emptyText, kit::TextRole::muted, 15, parent);
        text->setObjectName(u"emptyText"_s);
        text->setAlignment(Qt::AlignCenter);
        text->setContentsMargins(24, 32, 24, 32);
        return text;
    }
    // No widget is made here, so callers must test for null before adding the result to a layout.
    return nullptr;
}

// The parent owns the returned holder, and the holder owns the message and the button.
QWidget *loadFailure(const QString &message, const std::function<void()> &onRetry, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel *text = kit::text(message, kit::TextRole::failure, 15, holder);
    text->setObjectName(u"errorText"_s);
    text->setAlignment(Qt::AlignCenter);
    QPushButton *retry = kit::primaryButton(viewL10n().pick(u"إعادة المحاولة"_s, u"دووبارە هەوڵبدەرەوە"_s), holder);
    retry->setObjectName(u"retryButton"_s);
    // Holds a copy of the callback for as long as the button lives; an empty one is skipped.
    QObject::connect(retry, &QPushButton::clicked, holder, [onRetry] {
        if (onRetry)
            onRetry();
    });
    column->addWidget(text);
    column->addWidget(retry, 0, Qt::AlignCenter);
    return holder;
}

} // namespace corvantile
