/*
 * Fills a column with one check box per branch, in the order of the list.
 */
#include "widget/branch_ticks.h"

#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace corvantile {

void addBranchTicks(QVBoxLayout *column, const QList<BranchItem> &branches, const QStringList &chosen,
    const QString &namePrefix, const std::function<void(const QString &id, bool on)> &onToggle, QWidget *parent)
{
    for (const BranchItem &branch : branches) {
        auto *tick = new QCheckBox(branch.name, parent);
        tick->setObjectName(namePrefix + branch.id);
        tick->setFont(appFontFor(branch.name, platform::pxFont(14)));
        tick->setCursor(Qt::PointingHandCursor);
        // Set before the connection below, so the initial tick does not reach onToggle.
        tick->setChecked(chosen.contains(branch.id));
        // The lambda holds its own copies of the callback and the id, as both references may be
        // gone when the box is toggled.
        QObject::connect(tick, &QCheckBox::toggled, tick, [onToggle, id = branch.id](bool on) { onToggle(id, on); });
        column->addWidget(tick);
    }
}

} // namespace corvantile
