#pragma once

#include "view/account/faq_item.h"

#include <QWidget>

#include <functional>

namespace corvantile {

class MyText;

// A full-width question card: the question and a grey arrow (down while expanded, sideways while collapsed),
// below it the answer, cut to one line while collapsed. A tap anywhere runs the tap action.
class FaqAccordionTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaqAccordionTile)

public:
    FaqAccordionTile(const FaqItem &item, bool expanded, std::function<void()> onTap, QWidget *parent = nullptr);
    ~FaqAccordionTile() override;

    [[nodiscard]] bool isExpanded() const { return _expanded; }
    [[nodiscard]] MyText *answer() const { return _answer; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool _expanded;
    std::function<void()> _onTap;
    MyText *_answer;
};

} // namespace corvantile
