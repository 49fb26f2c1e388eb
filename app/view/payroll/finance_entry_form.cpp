/*
 * Builds the two pages on which a bonus or a deduction is entered and then confirmed, both for one
 * controller templated on the kind. The inputs are tied to the controller's values and the
 * confirmation reads them back from there, so the widgets can be thrown away and rebuilt without
 * losing what was typed. Apply calls onApply() and the confirm button starts onConfirm(); what
 * happens between the pages is up to the controller. Parts that change on their own sit in a
 * LiveSection, which rebuilds them without the rest of the page. The kind picks the words, sign
 * and colour through pageTexts().
 */
#include "view/payroll/finance_entry_form.h"

#include "platform/progress_ring.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/opening_focus.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR FinanceEntryForm

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The context of the form's texts.
struct FinanceEntryForm
{
    // Gives the struct a static tr() whose context is the name written here. Translations are
    // looked up under that name, so renaming it would leave the texts untranslated until the
    // translation files follow.
    Q_DECLARE_TR_FUNCTIONS(FinanceEntryForm)
};

// The texts of the two flows' pages, side by side.
struct PageTexts
{
    // pageTexts() fills this struct by position. Every field but the last is a QString, so the
    // compiler would not notice two swapped ones: a field added or moved here must be added or
    // moved in both of its return statements.
    QString title;
    QString amountLabel;
    QString reasonLabel;
    QString reasonPlaceholder;
    QString customHint;
    QString descriptionLabel;
    QString descriptionHint;
    QString applyLabel;
    // Kept apart from reasonLabel because the deduction words the two pages differently, although
    // the bonus uses the same text for both.
    QString confirmReasonLabel;
    QString dateLabel;
    QString timeLabel;
    QString confirmLabel;
    // Ends in a space, as it is put straight before the amount.
    QString sign;
    QColor amountColour;
};

// Anything that is not a bonus gets the deduction's words, so a further kind would need its own
// branch. The whole set is built anew and returned by value on each call.
PageTexts pageTexts(FinanceMovementKind kind)
{
    if (kind == FinanceMovementKind::bonus)
        //: A text of the finance entry form.
        return {FinanceEntryForm::tr("مكافأة راتب"),
            //: The label of the amount field of the new bonus form.
            FinanceEntryForm::tr("مقدار المكافأة"),
            //: A text of the finance entry form.
            FinanceEntryForm::tr("سبب المكافأة"), FinanceEntryForm::tr("حدد سبب المكافأة"),
            FinanceEntryForm::tr("صف سبب المكافأة كتابياً (مطلوب عند «غير ذلك»)"),
            FinanceEntryForm::tr("رسالة تقدير (اختياري)"),
            FinanceEntryForm::tr("يمكنك وصف سبب المكافأة، او ارسال رسالة تقدير لتحفيز الموظف على تقديم المزيد"),
            //: A text of the finance entry form.
            FinanceEntryForm::tr("تطبيق المكافأة"), FinanceEntryForm::tr("سبب المكافأة"),
            //: A text of the finance entry form.
            FinanceEntryForm::tr("تاريخ المكافأة"),
            //: The label of the time field of the new bonus form.
            FinanceEntryForm::tr("وقت المكافأة"),
            //: A text of the finance entry form.
            FinanceEntryForm::tr("تأكيد المكافأة"), u"+ "_s, AppColors::greenDark()};
    //: A text of the finance entry form.
    return {FinanceEntryForm::tr("خصم راتب"),
        //: The label of the amount field of the new deduction form.
        FinanceEntryForm::tr("مقدار الخصم"),
        //: The label of the reason field of the new deduction form.
        FinanceEntryForm::tr("سبب الاجراء"), FinanceEntryForm::tr("حدد سبب الخصم"),
        FinanceEntryForm::tr("صف سبب الخصم كتابياً (مطلوب عند «غير ذلك»)"),
        //: A text of the finance entry form.
        FinanceEntryForm::tr("الوصف (اختياري)"),
        FinanceEntryForm::tr("يمكنك وصف سبب الخصم لغرض الشفافية والتدقيق (ينصح به)"),
        //: A text of the finance entry form.
        FinanceEntryForm::tr("تطبيق الاجراء"),
        //: The reason row of the confirmation of the new deduction form.
        FinanceEntryForm::tr("سبب الخصم"),
        //: The label of the date field of the new deduction form.
        FinanceEntryForm::tr("تاريخ الخصم"),
        //: A text of the finance entry form.
        FinanceEntryForm::tr("وقت الخصم"),
        //: The button of the new deduction form that records the deduction.
        FinanceEntryForm::tr("تأكيد الخصم"), u"- "_s, AppColors::redDark()};
}

// Taken once as the program starts and shared by the badge in the employee list and the larger one
// on the confirmation.
const QColor kBadge = AppColors::photoTile();

// The white box with the fields' border that the form's inputs and pickers sit in.
void paintFieldBox(QWidget *box)
{
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1});
}

// A caption is held to one line, whereas text() below sets no such limit and lets the caller
// choose size, colour and weight.
MyText *label(const QString &text, QWidget *parent)
{
    MyText::Style style;
    style.color = AppColors::appBarTitle();
    style.fontWeight = QFont::Bold;
    style.maxLines = 1;
    return new MyText(text, 15, style, parent);
}

MyText *text(const QString &value, double size, QColor colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(value, size, style, parent);
}

// The size is used as given, so callers scale it with px() first. The pixel ratio comes from the
// parent the picture will sit in.
QLabel *icon(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(assetIcon(name, colour, size, parent->devicePixelRatioF()));
    return picture;
}

// A page column that scrolls, centred and at most 720 wide.
QVBoxLayout *scrollingColumn(QVBoxLayout *page, QWidget *content)
{
    // Three layers: the scroll area, an inner widget that fills its width, and a holder that stops
    // growing at px(720) and is centred in what remains. With px(720) giving 720, a view 1000 wide
    // leaves 140 on each side. The returned layout is the holder's, and its margins and spacing
    // are left to the caller.
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"entryScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget(scroll);
    inner->setObjectName(u"entryColumn"_s);
    auto *centre = new QHBoxLayout(inner);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *holder = new QWidget(inner);
    holder->setMaximumWidth(px(720));
    centre->addWidget(holder);
    kit::setSeeThroughWidget(scroll, inner);
    // The stretch gives the scroll area the height left over, which keeps the buttons added to the
    // page afterwards fixed at its foot.
    page->addWidget(scroll, 1);
    return new QVBoxLayout(holder);
}

// The binding runs one way after the start: the box is filled from the value once, then each edit
// is written back. A value changed elsewhere shows only when the box is built again. The value is
// captured by reference and so must outlive the box.
QPlainTextEdit *multiLine(const QString &name, platform::Observable<QString> &value, const QString &hint, int minLines,
    int maxLines, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setLayoutDirection(Qt::RightToLeft);
    edit->setPlaceholderText(hint);
    edit->setPlainText(value.peek());
    QTextOption option = edit->document()->defaultTextOption();
    // In a right-to-left widget Qt mirrors a plain AlignRight to the left; AlignAbsolute stops
    // that and keeps the text at the right-hand edge.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    edit->document()->setDefaultTextOption(option);
    kit::makeTextArea(edit, {AppColors::surface(), AuthInputField::fieldBorder(), px(14), 1}, px(6));
    kit::setTextColour(edit, AppColors::appBarTitle());
    const int line = edit->fontMetrics().lineSpacing();
    // With a line spacing of 20 and px(24) giving 24, a box of 2 to 4 lines is between 64 and 104
    // high, and one of 4 to 4 lines is fixed at 104. Longer text scrolls inside it.
    edit->setMinimumHeight(line * minLines + px(24));
    edit->setMaximumHeight(line * maxLines + px(24));
    // Connected after the box has been filled, so that filling it does not write to the value.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, &value] { value.set(edit->toPlainText()); });
    return edit;
}

// Draws one employee as a row to tap. Whether it is the chosen one is decided by the caller, and
// shows in the background, the edge and the icon at the end.
template <FinanceMovementKind Kind>
QWidget *employeeTile(
    FinanceEntryController<Kind> &c, const FinanceEntryPerson<Kind> &person, bool chosen, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    tile->setObjectName(u"employeeTile"_s);
    tile->setProperty("chosen", chosen);
    tile->setCursor(Qt::PointingHandCursor);
    // A faint primary colour, used for the edge of the chosen tile only; the others have the usual
    // field border.
    QColor edge = AppColors::primary();
    edge.setAlphaF(0.25F);
    kit::paintCard(tile,
        {chosen ? AppColors::blueWhite() : AppColors::surface(), chosen ? edge : AuthInputField::fieldBorder(), px(12),
            1});
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(10), px(8), px(10), px(8));
    row->setSpacing(px(10));
    auto *badge = new QLabel(person.initials, tile);
    badge->setObjectName(u"employeeInitials"_s);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(px(42), px(42));
    // A corner radius of half the side, 21 of 42, makes the square badge a circle.
    kit::paintCard(badge, {kBadge, QColor(), px(21), 0});
    kit::setTextColour(badge, AppColors::primary());
    kit::setTextFont(badge, 0, QFont::Bold);
    row->addWidget(badge);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    auto *name = text(person.name, 15, AppColors::appBarTitle(), QFont::Bold, tile);
    name->setObjectName(u"employeeName"_s);
    names->addWidget(name);
    names->addWidget(text(person.jobTitle, 13, AppColors::bodyText(), QFont::Normal, tile));
    row->addLayout(names, 1);
    row->addWidget(chosen ? icon(u"check_circle_filled"_s, AppColors::primary(), px(22), tile)
                          : icon(u"circle"_s, AuthInputField::hintGrey(), px(22), tile));
    // The person is captured by value, because the list the tile was made from need not exist any
    // more when it is tapped.
    QObject::connect(tile, &TapTile::tapped, &c, [&c, person] { c.selectEmployee(person); });
    return tile;
}

// Two sections are nested on purpose. The outer one depends on whether the picker is open; the
// inner one on the failure, the choice and the rows. Choosing an employee thus rebuilds the rows
// alone and leaves the search field, with its cursor and focus, in place.
template <FinanceMovementKind Kind> QWidget *employeePicker(FinanceEntryController<Kind> &c, QWidget *parent)
{
    return new LiveSection(
        [&c](QWidget *content) {
            auto *column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(px(8));
            //: A label of the finance entry form.
            column->addWidget(label(FinanceEntryForm::tr("تحديد الموظف"), content));
            auto *box = new QFrame(content);
            box->setObjectName(u"employeePicker"_s);
            paintFieldBox(box);
            auto *inside = new QVBoxLayout(box);
            inside->setContentsMargins(px(8), px(8), px(8), px(8));
            inside->setSpacing(px(10));
            const bool open = c.assigneesExpanded.get();
            AuthInputField::Options options;
            // While closed, the field serves as a button: it takes no typing and a tap on it opens
            // the list. Once open it accepts text, and closing is left to the arrow, which exists
            // only then.
            options.readOnly = !open;
            // The box around the field has already been given the border and background.
            options.bare = true;
            options.prefix = icon(u"search"_s, AuthInputField::hintGrey(), px(20), box);
            if (!open)
                options.onTap = [&c] { c.openAssigneesExpanded(); };
            if (open) {
                auto *arrow = new QToolButton(box);
                arrow->setObjectName(u"pickerArrow"_s);
                arrow->setAutoRaise(true);
                arrow->setIcon(
                    QIcon(assetIcon(u"chevron_up"_s, AppColors::bodyText(), px(20), box->devicePixelRatioF())));
                QObject::connect(arrow, &QToolButton::clicked, &c, [&c] { c.toggleAssigneesExpanded(); });
                options.suffix = arrow;
            }
            // The text lives in the controller's searchController, so it carries over when opening
            // or closing replaces the field.
            auto *input
                = new AuthInputField(c.searchController, FinanceEntryForm::tr("حدد الموظف المعني"), options, box);
            input->setObjectName(u"employeeSearch"_s);
            inside->addWidget(input);
            if (open) {
                inside->addWidget(new LiveSection(
                    [&c](QWidget *rows) {
                        auto *list = new QVBoxLayout(rows);
                        list->setContentsMargins(0, 0, 0, 0);
                        list->setSpacing(px(8));
                        // A failure takes the place of the rows, and its retry asks for the
                        // employees again. The return also keeps the choice and the list from
                        // being read in that case.
                        if (const QString &failure = c.employeesFailure.get(); !failure.isEmpty()) {
                            QWidget *failed = loadFailure(
                                failure, [&c] { c.retryEmployees(); }, rows);
                            failed->setObjectName(u"employeePickerLoadFailure"_s);
                            list->addWidget(failed);
                            return;
                        }
                        // The choice may be empty, so it is tested before it is compared; with no
                        // choice no tile is marked.
                        const std::optional<QString> &chosen = c.selectedEmployeeId.get();
                        for (const auto &person : c.filteredEmployees())
                            list->addWidget(employeeTile(c, person, chosen && *chosen == person.id, rows));
                    },
                    box));
                // Opening replaces the field that was tapped with a new one, so it has to be given
                // the focus for typing to begin at once.
                input->lineEdit()->setFocus();
            }
            column->addWidget(box);
        },
        parent);
}

// Shows the chosen reason or a grey placeholder, and a tap starts the choice. The reason is read
// outside any LiveSection, so it counts towards the page that calls this, which must be rebuilt
// anyway to add or drop the field for a written reason.
template <FinanceMovementKind Kind> QWidget *reasonBox(FinanceEntryController<Kind> &c, QWidget *parent)
{
    auto *box = new TapTile(parent);
    box->setObjectName(u"reasonBox"_s);
    box->setCursor(Qt::PointingHandCursor);
    box->setFixedHeight(px(56));
    paintFieldBox(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), 0, px(14), 0);
    const QString reason = c.selectedReason.get();
    auto *shown = reason.isEmpty()
        ? text(pageTexts(Kind).reasonPlaceholder, 15, AuthInputField::hintGrey(), QFont::Normal, box)
        : text(reason, 15, AppColors::appBarTitle(), QFont::DemiBold, box);
    shown->setObjectName(u"reasonText"_s);
    row->addWidget(shown, 1, Qt::AlignVCenter);
    row->addWidget(icon(u"chevron_down"_s, AppColors::bodyText(), px(20), box));
    QObject::connect(box, &TapTile::tapped, &c, [&c] { platform::detach(&c, c.pickReason()); });
    return box;
}

// Shared by the apply and confirm buttons, which therefore have the same height and look. The
// caption may be empty, as it is while the confirmation is being submitted.
QPushButton *filledButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(px(56));
    kit::makeFilled(button, AppColors::primary(), px(14));
    kit::setTextFont(button, platform::pxFont(16), QFont::Bold);
    return button;
}

// The object name goes to the value and not to the row, so looking it up finds the text that
// changes. Caption and value have equal stretch and share the width between them.
QWidget *infoRow(
    const QString &name, const QString &caption, const QString &value, const QColor &colour, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *left = text(caption, 14, AppColors::bodyText(), QFont::Normal, row);
    line->addWidget(left, 1);
    MyText::Style style;
    style.color = colour;
    style.fontWeight = QFont::Bold;
    style.textAlign = Qt::AlignLeft;
    auto *right = new MyText(value, 15, style, row);
    right->setObjectName(name);
    line->addWidget(right, 1);
    return row;
}

// Copes with no employee being selected: the badge then shows two hyphens, and name, job title and
// number one each. The same single hyphen stands in for a detail that is empty on a selected
// employee, so no line collapses.
template <FinanceMovementKind Kind> QWidget *employeeRow(FinanceEntryController<Kind> &c, QWidget *parent)
{
    const auto person = c.selectedEmployee();
    const auto orDash = [](const QString &value) { return value.isEmpty() ? u"-"_s : value; };
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(12));
    auto *badge = new QLabel(person ? person->initials : u"--"_s, row);
    badge->setObjectName(u"confirmInitials"_s);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(px(68), px(68));
    kit::paintCard(badge, {kBadge, QColor(), px(14), 0});
    kit::setTextColour(badge, AppColors::primary());
    kit::setTextFont(badge, platform::pxFont(20), QFont::ExtraBold);
    line->addWidget(badge);
    auto *names = new QVBoxLayout;
    names->setSpacing(px(2));
    auto *name = text(orDash(person ? person->name : QString()), 16, AppColors::appBarTitle(), QFont::Bold, row);
    name->setObjectName(u"confirmName"_s);
    names->addWidget(name);
    names->addWidget(
        text(orDash(person ? person->jobTitle : QString()), 13, AppColors::bodyText(), QFont::Normal, row));
    //: A label of the finance entry form.
    auto *number = text(FinanceEntryForm::tr("المعرف:# %1").arg(orDash(person ? person->employeeNumber : QString())),
        13, AppColors::bodyText(), QFont::Normal, row);
    number->setObjectName(u"confirmNumber"_s);
    names->addWidget(number);
    line->addLayout(names, 1);
    return row;
}

// The shared start of both pages. It returns the page's layout with the app bar in it and no
// margins, and the caller adds the scrolling column first and the buttons after it, which puts
// them below.
QVBoxLayout *pageFrame(const QString &title, QWidget *content)
{
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(title, bar, content));
    return page;
}

} // namespace

// Fills the page from top to bottom, with apply outside the scrolling column. Widgets are created
// with content as parent, and Qt moves them to the column's holder as they are added to its
// layout.
template <FinanceMovementKind Kind> void buildFinanceEntryForm(FinanceEntryController<Kind> &c, QWidget *content)
{
    // Bound to the returned temporary, which the const reference keeps alive until the function
    // ends.
    const PageTexts &words = pageTexts(Kind);
    QVBoxLayout *page = pageFrame(words.title, content);
    QVBoxLayout *column = scrollingColumn(page, content);
    column->setContentsMargins(px(20), px(14), px(20), px(12));
    column->setSpacing(0);
    column->addWidget(employeePicker(c, content));
    column->addSpacing(px(18));
    column->addWidget(label(words.amountLabel, content));
    column->addSpacing(px(8));
    AuthInputField::Options amountOptions;
    // Only a hint to on-screen keyboards about which keys to offer; it does not filter what a
    // physical keyboard types.
    amountOptions.keyboardType = Qt::ImhFormattedNumbersOnly;
    amountOptions.groupsThousands = true;
    //: A label of the finance entry form.
    auto *currency = new QLabel(FinanceEntryForm::tr("د.ع"), content);
    currency->setAlignment(Qt::AlignCenter);
    currency->setMinimumSize(px(52), px(48));
    kit::setTextColour(currency, AppColors::bodyText());
    amountOptions.prefix = currency;
    // No hint text is passed, as the caption above already names the field.
    auto *amount = new AuthInputField(c.amountController, QString(), amountOptions, content);
    amount->setObjectName(u"amountField"_s);
    column->addWidget(amount);
    column->addSpacing(px(18));
    column->addWidget(label(words.reasonLabel, content));
    column->addSpacing(px(8));
    column->addWidget(reasonBox(c, content));
    // The field is built only while the controller reports the other reason as selected. Its text
    // belongs to the controller, so a field built again starts from what customReasonController
    // holds.
    if (c.isOtherReasonSelected()) {
        column->addSpacing(px(10));
        //: A label of the finance entry form.
        column->addWidget(label(FinanceEntryForm::tr("اكتب السبب"), content));
        column->addSpacing(px(8));
        column->addWidget(multiLine(u"customReasonField"_s, c.customReasonController, words.customHint, 2, 4, content));
    }
    column->addSpacing(px(18));
    column->addWidget(label(words.descriptionLabel, content));
    column->addSpacing(px(8));
    // Equal limits give a fixed height of four lines, while the written reason above may grow from
    // two to four.
    column->addWidget(multiLine(u"descriptionField"_s, c.descriptionController, words.descriptionHint, 4, 4, content));
    // A fixed gap that remains even when the form is taller than the window, so the last field can
    // be scrolled clear of the bottom edge. The stretch after it takes any height beyond that.
    column->addSpacing(px(100));
    column->addStretch(1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(px(20), px(8), px(20), px(10));
    auto *apply = filledButton(u"applyButton"_s, words.applyLabel, content);
    // The 720 of the column less its margins of 20 on either side, so the button is as wide as the
    // fields above it.
    apply->setMaximumWidth(px(680));
    QObject::connect(apply, &QPushButton::clicked, &c, [&c] { c.onApply(); });
    kit::submitOnEnter(content, apply);
    bottom->addWidget(apply);
    page->addLayout(bottom);
}

// Most of the card is filled once, from the controller's values at the time of building. Only the
// date and time rows and the confirm button follow later changes, each in its own LiveSection.
template <FinanceMovementKind Kind> void buildFinanceEntryConfirm(FinanceEntryController<Kind> &c, QWidget *content)
{
    const PageTexts &words = pageTexts(Kind);
    QVBoxLayout *page = pageFrame(words.title, content);
    QVBoxLayout *column = scrollingColumn(page, content);
    column->setContentsMargins(px(20), px(16), px(20), px(16));
    column->setSpacing(0);
    auto *card = new QFrame(content);
    card->setObjectName(u"confirmCard"_s);
    kit::paintCard(card, {AppColors::surface(), AuthInputField::fieldBorder(), px(18), 1});
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(px(14), px(14), px(14), px(14));
    inside->setSpacing(0);
    // Decided at compile time: the deduction's page contains no header and begins with the
    // employee.
    if constexpr (Kind == FinanceMovementKind::bonus) {
        auto *header = new QHBoxLayout;
        header->setSpacing(px(8));
        header->addWidget(icon(u"gift"_s, AppColors::primary(), px(22), card));
        //: A label of the finance entry form.
        auto *title = text(FinanceEntryForm::tr("تفاصيل المكافأة"), 16, AppColors::appBarTitle(), QFont::Bold, card);
        title->setObjectName(u"confirmHeader"_s);
        header->addWidget(title, 1);
        inside->addLayout(header);
        inside->addSpacing(px(14));
    }
    inside->addWidget(employeeRow(c, card));
    inside->addSpacing(px(12));
    auto *divider = new QFrame(card);
    // One plain pixel, not scaled by px(), so the line stays thin at any scale.
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::slateHaze(), QColor(), 0, 0});
    inside->addWidget(divider);
    inside->addSpacing(px(12));
    // The amount is shown as the text in the controller, without being parsed or formatted here. A
    // text of 25,000 reads as + 25,000 and the currency for a bonus, and as - 25,000 and the
    // currency for a deduction.
    inside->addWidget(infoRow(u"confirmAmount"_s, words.amountLabel,
        //: A text of the finance entry form.
        words.sign + c.amountController.peek() + FinanceEntryForm::tr(" د.ع"), words.amountColour, card));
    inside->addSpacing(px(10));
    inside->addWidget(label(words.confirmReasonLabel, card));
    inside->addSpacing(px(6));
    MyText::Style reasonStyle;
    reasonStyle.color = AppColors::appBarTitle();
    reasonStyle.fontWeight = QFont::Bold;
    // A long written reason is cut with an ellipsis after six lines, so it cannot stretch the card
    // without end.
    reasonStyle.maxLines = 6;
    reasonStyle.overflow = MyText::Overflow::Ellipsis;
    // Comes from buildReasonForApi() and not from selectedReason, which is what the form's reason
    // box shows.
    auto *reason = new MyText(c.buildReasonForApi(), 15, reasonStyle, card);
    reason->setObjectName(u"confirmReason"_s);
    inside->addWidget(reason);
    inside->addSpacing(px(10));
    // The words are captured by value, since this section can be rebuilt after the function has
    // returned and its local copy is gone. The controller is captured by reference and must
    // outlive the page.
    inside->addWidget(new LiveSection(
        [&c, words](QWidget *rows) {
            auto *list = new QVBoxLayout(rows);
            list->setContentsMargins(0, 0, 0, 0);
            list->setSpacing(px(10));
            // The date and time labels may be empty when the page opens; a dash holds their place
            // until the controller sets them.
            const auto orDash = [](const QString &value) { return value.isEmpty() ? u"—"_s : value; };
            list->addWidget(infoRow(
                u"confirmDate"_s, words.dateLabel, orDash(c.occurredDateLabel.get()), AppColors::appBarTitle(), rows));
            list->addWidget(infoRow(
                u"confirmTime"_s, words.timeLabel, orDash(c.occurredTimeLabel.get()), AppColors::appBarTitle(), rows));
        },
        card));
    column->addWidget(card);
    column->addStretch(1);

    // At the foot of the page as the form's apply button is, so that both confirmations hold it at one height
    // whatever their card's header.
    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(px(20), px(8), px(20), px(10));
    bottom->setSpacing(0);
    auto *confirmSection = new LiveSection(
        [&c, words](QWidget *holder) {
            auto *line = new QVBoxLayout(holder);
            line->setContentsMargins(0, 0, 0, 0);
            // Each change of isSubmitting replaces the button. While busy it is disabled, has a
            // ring instead of a caption and is connected to nothing, so a second press cannot
            // start onConfirm() again. Should the flag go back to false with the page still open,
            // a fresh button with its caption and connection returns.
            const bool busy = c.isSubmitting.get();
            auto *confirm = filledButton(u"confirmButton"_s, busy ? QString() : words.confirmLabel, holder);
            confirm->setEnabled(!busy);
            if (busy)
                platform::ProgressRing::centreIn(confirm, Qt::white, px(24))->setObjectName(u"confirmProgress"_s);
            else
                QObject::connect(confirm, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.onConfirm()); });
            line->addWidget(confirm);
            // A disabled button cannot take the focus, so it is asked for only when the button can
            // be pressed.
            if (!busy)
                focusOnOpen(confirm);
        },
        content);
    // As wide as the form's apply button, centred.
    confirmSection->setMaximumWidth(px(680));
    auto *confirmRow = new QHBoxLayout;
    // The side stretches have factor 0 and the section has 1, so the section grows to its maximum
    // first and the sides share only what is left.
    confirmRow->addStretch(0);
    confirmRow->addWidget(confirmSection, 1);
    confirmRow->addStretch(0);
    bottom->addLayout(confirmRow);
    bottom->addSpacing(px(8));
    //: A button of the finance entry form.
    auto *cancel = new QPushButton(FinanceEntryForm::tr("الغاء والرجوع"), content);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    kit::makeTextButton(cancel, AppColors::appBarTitle());
    kit::setTextFont(cancel, 0, QFont::Bold);
    // The navigator is looked up at the click and not when the page is built, and nothing happens
    // if there is none. The controller is not told, so nothing entered is cleared here.
    QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->pop();
    });
    bottom->addWidget(cancel, 0, Qt::AlignHCenter);
    page->addLayout(bottom);
}

// The templates are defined in this source file, so other code can link only against the kinds
// listed here. A further kind needs a line for each of the two functions.
template void buildFinanceEntryForm(FinanceEntryController<FinanceMovementKind::bonus> &, QWidget *);
template void buildFinanceEntryForm(FinanceEntryController<FinanceMovementKind::deduction> &, QWidget *);
template void buildFinanceEntryConfirm(FinanceEntryController<FinanceMovementKind::bonus> &, QWidget *);
template void buildFinanceEntryConfirm(FinanceEntryController<FinanceMovementKind::deduction> &, QWidget *);

} // namespace corvantile
