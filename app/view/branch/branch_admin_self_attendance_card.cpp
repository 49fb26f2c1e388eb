/*
 * Builds one of three faces from two values of the branch home controller: whether self attendance
 * is enabled, and the attendance mode of the current branch. A disabled state hides the whole
 * view, the terminal mode gives a single centred note, and any other mode gives a card with an
 * icon and two texts. The choice is made afresh on each build, including the view's own
 * visibility.
 */
#include "view/branch/branch_admin_self_attendance_card.h"

#include "controller/branch/branch_home_controller.h"
#include "utils/app_colors.h"
#include "view/branch/branch_glyph.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

BranchAdminSelfAttendanceCard::BranchAdminSelfAttendanceCard(BranchHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"branchAdminSelfAttendanceCard"_s);
}

BranchAdminSelfAttendanceCard::~BranchAdminSelfAttendanceCard() = default;

void BranchAdminSelfAttendanceCard::build(QWidget *content)
{
    // Without a controller the content stays empty and the visibility is left as it was.
    if (!_controller)
        return;
    const bool enabled = _controller->selfAttendanceEnabled.get();
    const QString mode = _controller->currentBranch.get().branchAdminsAttendanceMode;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (!enabled) {
        // Hides the view itself and not just its content, so the layout around it gives it no
        // space.
        setVisible(false);
        return;
    }
    // Undoes the hiding of an earlier build, once self attendance has been enabled.
    setVisible(true);
    // An exact comparison: an empty or unknown mode falls through to the mobile card.
    if (mode == u"terminal"_s) {
        MyText::Style noteStyle;
        noteStyle.color = AppColors::bodyText();
        noteStyle.textAlign = Qt::AlignHCenter;
        auto *note = new MyText(
            //: Stays Arabic in the Kurdish interface too.
            tr("حضور مدير الفرع يُسجَّل عبر جهاز البصمة في الفرع."), 14, noteStyle, content);
        note->setObjectName(u"selfAttendanceTerminalNote"_s);
        column->addWidget(note);
        return;
    }
    auto *card = new QWidget(content);
    card->setObjectName(u"selfAttendanceMobileCard"_s);
    kit::paintCard(card, {AppColors::surface(), QColor(), px(16), 0});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(16), px(14), px(16), px(14));
    row->setSpacing(px(12));
    auto *iconBox = new QWidget(card);
    iconBox->setObjectName(u"selfAttendanceIconBox"_s);
    iconBox->setFixedSize(px(44), px(44));
    kit::paintCard(iconBox, {AppColors::illustrationBg(), QColor(), px(12), 0});
    auto *iconLayout = new QHBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    // The glyph's 24 is passed without px(), unlike the box around it.
    iconLayout->addWidget(
        new BranchGlyph(BranchGlyph::Shape::Smartphone, 24, AppColors::primary(), iconBox), 0, Qt::AlignCenter);
    // Pinned to the top, so the icon stays beside the title when the texts grow taller than the
    // box.
    row->addWidget(iconBox, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    //: A text of the branch admin self attendance card.
    auto *title = new MyText(tr("تسجيل الحضور"), 15, titleStyle, card);
    title->setObjectName(u"selfAttendanceTitle"_s);
    texts->addWidget(title);
    MyText::Style textStyle;
    textStyle.color = AppColors::bodyText();
    auto *text = new MyText(tr("يمكنك تسجيل الحضور والانصراف عبر تطبيق الموبايل."), 13, textStyle, card);
    text->setObjectName(u"selfAttendanceText"_s);
    texts->addWidget(text);
    // The stretch gives the texts all the width that the icon box leaves.
    row->addLayout(texts, 1);
    column->addWidget(card);
}

} // namespace corvantile

#include "moc_branch_admin_self_attendance_card.cpp"
