#pragma once

#include <QString>

#include <functional>
#include <optional>

class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace corvantile {

// The thin running bar under a task details page's app bar while the shown task reloads.
[[nodiscard]] QProgressBar *taskDetailsRefreshingBar(QWidget *parent);

// Fills a task details page whose task is not shown yet: the loading ring while it loads, else the error centred
// above the page's retry button.
void addTaskDetailsWithoutTask(QVBoxLayout *column, bool loading, const std::optional<QString> &error,
    const std::function<QPushButton *(QWidget *parent)> &retryButton, QWidget *content);

} // namespace corvantile
