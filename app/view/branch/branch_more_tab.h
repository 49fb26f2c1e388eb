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
    // Whether the cards of the last build stand in two columns.
    [[nodiscard]] bool showsTwoCardColumns() const { return _twoColumns; }

protected:
    void build(QWidget *content) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Columns
    {
        int panelWidth = 0;
        bool twoColumns = false;
    };
    // The panel and card columns for the tab's own width.
    [[nodiscard]] static Columns _columnsFor(int tabWidth);

    [[nodiscard]] QWidget *_profilePanel(QWidget *parent, MeProfileController *me) const;
    [[nodiscard]] QWidget *_profileContent(QWidget *parent, MeProfileController &me) const;
    [[nodiscard]] QWidget *_actionRow(
        QWidget *parent, const QString &name, int glyph, const QColor &colour, const QString &text, bool busy) const;
    [[nodiscard]] QWidget *_sectionCard(QWidget *parent, const QString &title, const QList<MoreMenuKey> &keys) const;
    [[nodiscard]] QWidget *_menuRow(QWidget *parent, MoreMenuKey key) const;

    QPointer<BranchHomeController> _controller;
    int _panelWidth = 0;
    bool _twoColumns = false;
};

} // namespace corvantile
