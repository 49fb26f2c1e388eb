/*
 * Builds the dialog's card from top to bottom: header, message, button row. Whether the title is
 * blank is settled first and steers both the header's layout and the message's size, weight and
 * alignment. The card never closes itself: a button only runs the callback it was given. Colours
 * and glyph come from the appDialogKind functions, and an action with its own kind changes its
 * button but not the header.
 */
#include "widget/app_dialog_card.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::AppDialogCard

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

namespace {

QFont buttonFont(const QString &label, QFont::Weight weight)
{
    return appFontFor(label, pxFont(15), weight);
}

// The tinted square with the kind's glyph in its centre. The sizes are design units, converted
// here with px() and pxRadius(), so callers must pass them unconverted.
QWidget *iconBox(AppDialogKind kind, double side, double radius, double iconSize, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"appDialogIconBox"_s);
    box->setFixedSize(px(side), px(side));
    kit::paintCard(box, {appDialogKindBackground(kind), QColor(), pxRadius(radius), 0});
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new AppIcon(appDialogKindGlyph(kind), px(iconSize), appDialogKindForeground(kind), box);
    icon->setObjectName(u"appDialogIcon"_s);
    layout->addWidget(icon, 0, Qt::AlignCenter);
    return box;
}

} // namespace

// A title of nothing but spaces counts as none. _hasTitle is set in the initialiser list because
// _header() and the message style below read it.
AppDialogCard::AppDialogCard(AppDialogKind kind, const QString &message, const QString &title,
    const QList<AppDialogAction> &actions, std::function<void()> closeWithoutValue, QWidget *parent)
    : QFrame(parent)
    , _kind(kind)
    , _hasTitle(!title.trimmed().isEmpty())
{
    setObjectName(u"appDialogCard"_s);
    setProperty("kind", appDialogKindName(kind));
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), pxRadius(20), 1});
    auto *shadow = new QGraphicsDropShadowEffect(this);
    // 8 % black: 255 * 0.08 is 20.4, which rounds to an alpha of 20.
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.08)));
    shadow->setOffset(0, 10);
    shadow->setBlurRadius(24);
    // The card takes ownership of the effect, and a widget holds one at a time, so setting another
    // would delete this shadow.
    setGraphicsEffect(shadow);
    setMaximumWidth(px(420));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(20), pxHeight(20), px(20), pxHeight(20));
    column->setSpacing(0);
    column->addWidget(_header(title));
    column->addSpacing(pxHeight(14));

    MyText::Style messageStyle;
    messageStyle.color = AppColors::bodyText();
    messageStyle.height = 1.45;
    // Without a title the message is the heading as well, so it is bolder, larger (16 instead of
    // 14) and centred under the icon.
    messageStyle.fontWeight = _hasTitle ? QFont::DemiBold : QFont::Bold;
    messageStyle.textAlign = _hasTitle ? Qt::AlignRight : Qt::AlignHCenter;
    auto *messageText = new MyText(message, _hasTitle ? 14 : 16, messageStyle, this);
    messageText->setObjectName(u"appDialogMessage"_s);
    column->addWidget(messageText);
    column->addSpacing(pxHeight(22));
    column->addWidget(_buttons(actions, std::move(closeWithoutValue)));
}

// With a title, the smaller icon box stands beside the text, which takes the rest of the row;
// without one, a larger box stands alone in the centre.
QWidget *AppDialogCard::_header(const QString &title)
{
    auto *header = new QWidget(this);
    header->setObjectName(u"appDialogHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    if (!_hasTitle) {
        row->addWidget(iconBox(_kind, 56, 18, 32, header), 0, Qt::AlignCenter);
        return header;
    }
    row->setSpacing(px(12));
    row->addWidget(iconBox(_kind, 46, 14, 26, header), 0, Qt::AlignVCenter);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    titleStyle.textAlign = Qt::AlignRight;
    auto *titleText = new MyText(title, 18, titleStyle, header);
    titleText->setObjectName(u"appDialogTitle"_s);
    row->addWidget(titleText, 1, Qt::AlignVCenter);
    return header;
}

// Makes either the single closing button or one button per action. closeWithoutValue is used only
// in the first case; with actions given it is dropped, and closing is up to their callbacks.
QWidget *AppDialogCard::_buttons(const QList<AppDialogAction> &actions, std::function<void()> closeWithoutValue)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(u"appDialogButtons"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(10));

    if (actions.isEmpty()) {
        //: A button of the app dialog card.
        auto *ok = new QPushButton(tr("حسناً"), bar);
        ok->setObjectName(u"appDialogOkButton"_s);
        ok->setFont(buttonFont(ok->text(), QFont::Bold));
        ok->setFixedHeight(pxHeight(48));
        ok->setCursor(Qt::PointingHandCursor);
        kit::makePrimary(ok, 14);
        ok->setDefault(true);
        // The callback moves into the connection, which lives as long as the button and the card;
        // an empty one makes the press do nothing.
        connect(ok, &QPushButton::clicked, this, [closeWithoutValue = std::move(closeWithoutValue)] {
            if (closeWithoutValue)
                closeWithoutValue();
        });
        row->addWidget(ok);
        return bar;
    }

    // Enter presses the primary button, or the other one where the primary destroys something.
    QPushButton *primary = nullptr;
    QPushButton *other = nullptr;
    bool destroys = false;
    // The row runs right to left: the first action stands at the right.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const AppDialogAction &action = actions[i];
        // An action without its own kind takes the card's, and this result also decides below
        // whether the primary button counts as destructive.
        const AppDialogKind kind = action.kind.value_or(_kind);
        auto *button = new QPushButton(action.label, bar);
        button->setObjectName(u"appDialogAction%1"_s.arg(i));
        button->setProperty("primary", action.primary);
        button->setProperty("kind", appDialogKindName(kind));
        button->setCursor(Qt::PointingHandCursor);
        const int padY = pxHeight(14);
        if (action.primary) {
            button->setFont(buttonFont(action.label, QFont::Bold));
            kit::makeFilled(button, appDialogKindForeground(kind), pxRadius(14));
            kit::setPadding(button, QSize(8, padY));
        } else {
            button->setFont(buttonFont(action.label, QFont::DemiBold));
            kit::makeOutlined(button, {appDialogKindBackground(kind), AppColors::border(), pxRadius(14), 1},
                appDialogKindForeground(kind));
            kit::setPadding(button, QSize(8, padY));
        }
        // Ignoring the width hint, together with the equal stretch of 1, gives the buttons equal
        // widths whatever the length of their labels.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Copies the callback, since the list is only borrowed and may be gone when the button is
        // pressed.
        connect(button, &QPushButton::clicked, this, [onPressed = action.onPressed] {
            if (onPressed)
                onPressed();
        });
        row->addWidget(button, 1);
        // Only the first primary and the first other button are remembered; later ones are shown
        // but never become the default.
        if (action.primary && !primary) {
            primary = button;
            destroys = kind == AppDialogKind::danger;
        } else if (!action.primary && !other) {
            other = button;
        }
    }
    // With a danger primary "Delete" and a plain "Cancel", Cancel becomes the default; with an
    // info primary, the primary does. If the wanted button does not exist, as with a lone danger
    // primary or no primary at all, chosen is null and no default is set.
    if (QPushButton *chosen = destroys ? other : primary)
        chosen->setDefault(true);
    return bar;
}

} // namespace corvantile

#include "moc_app_dialog_card.cpp"
