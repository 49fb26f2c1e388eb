#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class BranchHomeController;
class MeProfileController;
enum class MoreMenuKey;

// The more tab of the branch home: the profile panel (name, role, branch, personal information, sign-out and,
// for an organisation manager, the deletion of the organisation) beside the four section cards of menu rows.
class BranchMoreTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchMoreTab)

public:
    explicit BranchMoreTab(BranchHomeController *controller, QWidget *parent = nullptr);
    ~BranchMoreTab() override;

    // The panel's width for the row's available width, and whether the cards stand in two columns.
    [[nodiscard]] static int profilePanelWidth(int availableWidth);
    [[nodiscard]] static bool twoCardColumns(int cardsWidth);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_profilePanel(QWidget *parent, MeProfileController *me) const;
    [[nodiscard]] QWidget *_profileContent(QWidget *parent, MeProfileController &me) const;
    [[nodiscard]] QWidget *_actionRow(
        QWidget *parent, const QString &name, int glyph, const QColor &colour, const QString &text, bool busy) const;
    [[nodiscard]] QWidget *_sectionCard(QWidget *parent, const QString &title, const QList<MoreMenuKey> &keys) const;
    [[nodiscard]] QWidget *_menuRow(QWidget *parent, MoreMenuKey key) const;

    QPointer<BranchHomeController> _controller;
};

} // namespace corvantile
