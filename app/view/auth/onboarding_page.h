#pragma once

#include "platform/view.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

namespace corvantile {

class SlidePager;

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

    static constexpr int kSlideAnimationMs = 300;

    explicit OnboardingPage(QWidget *parent = nullptr);
    ~OnboardingPage() override;

    [[nodiscard]] static QList<Slide> slidesFrom();

protected:
    void build(QWidget *content) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_topRow(int current, QWidget *parent);
    // One page of the slide row; the dots and the button follow the current slide on every page.
    QWidget *_slideContent(const QList<Slide> &slides, int index, int current, int previous, QWidget *parent);

    std::optional<QPoint> _dragStart;
    // What the last build showed: a change of slide slides and its dots move from there.
    std::optional<int> _shownPage;
    std::optional<double> _shownPosition;
    QPointer<SlidePager> _pager;
};

} // namespace corvantile
