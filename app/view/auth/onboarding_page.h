#pragma once

#include "platform/view.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace corvantile {

class AppLocalizations;

// The three slides shown once per installation before the first sign-in.
class OnboardingPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnboardingPage)

public:
    struct Slide
    {
        QString imageAsset;
        QString title;
        QString body;
        QString buttonLabel;
    };

    explicit OnboardingPage(QWidget *parent = nullptr);
    ~OnboardingPage() override;

    [[nodiscard]] static QList<Slide> slidesFrom(const AppLocalizations &l10n);

protected:
    void build(QWidget *content) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_topRow(const AppLocalizations &l10n, int current, QWidget *parent);
    QWidget *_slideContent(const QList<Slide> &slides, int current, QWidget *parent);

    std::optional<QPoint> _dragStart;
};

} // namespace corvantile
