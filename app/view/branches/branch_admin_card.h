#pragma once

#include "model/branches/branch_admin_user.h"

#include <QStringList>
#include <QWidget>

class QMenu;

namespace corvantile {

// One branch administrator: picture, display name with the active or suspended pill, branches, phone, and the
// options menu (edit, permissions, suspend or activate, delete). A tap on the card opens the profile.
class BranchAdminCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminCard)

public:
    BranchAdminCard(BranchAdminUser admin, QStringList branchNames, QWidget *parent = nullptr);
    ~BranchAdminCard() override;

    [[nodiscard]] const BranchAdminUser &admin() const { return _admin; }
    // The trimmed full name, else the e-mail.
    [[nodiscard]] static QString displayName(const BranchAdminUser &admin);
    // "الفروع: " and the names joined with "، ", or "—" without any.
    [[nodiscard]] static QString branchesLine(const QStringList &names);
    // The options menu as it opens (built anew each time); the page's tests pick its items by object name.
    [[nodiscard]] QMenu *buildMenu();

Q_SIGNALS:
    void openRequested();
    void editRequested();
    void permissionsRequested();
    void toggleRequested();
    void deleteRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *_avatar();
    [[nodiscard]] QWidget *_texts();
    [[nodiscard]] QWidget *_menuButton();

    BranchAdminUser _admin;
    QStringList _branchNames;
};

} // namespace corvantile
