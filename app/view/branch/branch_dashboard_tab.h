#pragma once

#include "platform/view.h"

#include <QColor>
#include <QPointer>

namespace corvantile {

class BranchHomeController;

// The dashboard tab of the branch home: the branch button and the bell, the branch administrator's own
// attendance card, today's task and attendance figures and the three daily event lines.
class BranchDashboardTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchDashboardTab)

public:
    BranchDashboardTab(BranchHomeController *controller, QColor cardBackground, QWidget *parent = nullptr);
    ~BranchDashboardTab() override;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_header(QWidget *parent) const;
    [[nodiscard]] QWidget *_figuresCard(QWidget *parent, const QString &name, const QString &title,
        const QString &bigNumber, const QList<QPair<QString, QString>> &legend) const;
    [[nodiscard]] QWidget *_eventRow(
        QWidget *parent, const QString &name, const QString &title, const QString &line) const;

    QPointer<BranchHomeController> _controller;
    QColor _cardBackground;
};

} // namespace corvantile
