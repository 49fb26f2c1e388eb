/*
 * Holds the small builders that the permission cards are put together from: text styles, a field
 * icon, the framed card, a switch row and a two-chip choice. They keep no state of their own;
 * results go out through the callbacks passed in. Most builders attach their widget to the given
 * parent, whereas sectionCard() returns a free widget along with its column.
 */
#include "view/employees/employee_account_permissions_parts.h"

#include "utils/app_colors.h"
#include "view/branches/segment_chip.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace account_permissions {

namespace {

const QColor kSegmentTrack = AppColors::cardBorder();

} // namespace

// A const at namespace scope would be private to this source file; the extern declaration in the
// header gives it external linkage. It is filled during static initialisation, so other static
// initialisers must not depend on it.
const QColor kNote = AppColors::bodyText();

// The parent must not be null, since its pixel ratio decides the resolution of the icon. The
// pixmap is made once and is not redrawn if the ratio changes later.
QLabel *prefixIcon(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, AuthInputField::hintGrey(), px(20), parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

MyText *text(const QString &value, double size, const QColor &colour, bool bold, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    // Without bold the weight is left unset, so the style's own default applies.
    if (bold)
        style.fontWeight = QFont::Bold;
    return new MyText(value, size, style, parent);
}

MyText *fieldLabel(const QString &value, QWidget *parent)
{
    return text(value, 13, AppColors::appBarTitle(), true, parent);
}

MyText *heading(const QString &value, QWidget *parent)
{
    return text(value, 15, AppColors::appBarTitle(), true, parent);
}

MyText *note(const QString &value, QWidget *parent)
{
    return text(value, 12, kNote, false, parent);
}

// The column pointer is written unconditionally and must not be null. The name doubles as the
// style sheet selector, so it has to be usable as an id there.
QWidget *sectionCard(const QString &name, QVBoxLayout **column)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    // Lets the style sheet paint this widget's background and border.
    box->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border off the child widgets. Each arg() call fills the lowest
    // marker left: the name, then the radius, then the two border colours together.
    box->setStyleSheet(u"#%1 { background: white; border: 1px solid %3; border-bottom: 2px solid %4; "
                       u"border-radius: %2px; }"_s.arg(name)
                           .arg(px(16))
                           .arg(AppColors::border().name(), AppColors::slateBorder().name()));
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(px(16), px(16), px(16), px(16));
    (*column)->setSpacing(px(10));
    return box;
}

// The name goes to the switch, not to the row, and the subtitle label gets the name with
// "Subtitle" added.
QWidget *toggleRow(const QString &name, const QString &title, const QString &subtitle, bool value,
    std::function<void(bool)> changed, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, px(4), 0, px(4));
    row->setSpacing(px(10));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(title, 14, AppColors::appBarTitle(), true, box));
    if (!subtitle.isEmpty()) {
        MyText *sub = note(subtitle, box);
        sub->setObjectName(name + u"Subtitle"_s);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(box);
    toggle->setObjectName(name);
    toggle->setLabel(title);
    toggle->setChecked(value);
    // Connected after setChecked(), so setting the starting value does not reach the callback. The
    // function is moved into the connection and must not be used below.
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, std::move(changed));
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return box;
}

// The callback gets true for the first chip and false for the second. The selection is set at
// construction and is not changed here after a tap.
QWidget *segment(const QString &name, const QString &first, const QString &second, bool firstSelected,
    const std::function<void(bool)> &chose, QWidget *parent)
{
    auto *track = new QWidget(parent);
    track->setObjectName(name);
    kit::paintCard(track, {kSegmentTrack, QColor(), px(12), 0});
    auto *row = new QHBoxLayout(track);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    auto *a = new SegmentChip(first, firstSelected, track);
    a->setObjectName(name + u"First"_s);
    auto *b = new SegmentChip(second, !firstSelected, track);
    b->setObjectName(name + u"Second"_s);
    row->addWidget(a, 1);
    row->addWidget(b, 1);
    QObject::connect(a, &SegmentChip::tapped, track, [chose] { chose(true); });
    QObject::connect(b, &SegmentChip::tapped, track, [chose] { chose(false); });
    return track;
}

} // namespace account_permissions

} // namespace corvantile
