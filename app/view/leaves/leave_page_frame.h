#pragma once

#include "widget/page_frame.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace corvantile {

// The frame of the leave pages: the back bar with the title over a scrolling column at most maxWidth wide.
[[nodiscard]] PageFrame leavePageFrame(
    QWidget *content, const QString &title, const QString &bodyName, int maxWidth, int spacing);

// The white bar under a leave form holding its submit button ("<name>Submit"), which shows a ring while busy.
QPushButton *leaveSubmitFooter(const PageFrame &frame, const QString &name, const QString &label, bool enabled,
    bool busy, int maxWidth, const std::function<void()> &onSubmit);

} // namespace corvantile
