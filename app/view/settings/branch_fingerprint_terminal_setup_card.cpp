/*
 * Draws the collapsible form that links a fingerprint terminal to a branch, from the state its
 * controller holds at construction. The constructor puts the header first, then a spinner, the
 * form or nothing, depending on the loading and expanded flags. Edits flow the other way: the
 * handler of each field writes its text straight into the controller, and the save button calls
 * save() without arguments. Those handlers hold a reference to the controller, so it has to
 * outlive the card.
 */
#include "view/settings/branch_fingerprint_terminal_setup_card.h"

#include "controller/settings/terminal_setup_card_controller.h"
#include "core/build_config.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "widget/app_icon.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

/* TRANSLATOR corvantile::BranchFingerprintTerminalSetupCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using W = AttendanceSettingsWidgets;

namespace {

// The starting text goes in through the constructor, before a caller connects its handler, so
// filling a field from the controller does not count as an edit.
QLineEdit *field(const QString &name, const QString &text, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    return edit;
}

} // namespace

BranchFingerprintTerminalSetupCard::BranchFingerprintTerminalSetupCard(
    TerminalSetupCardController &controller, QWidget *parent)
    : QWidget(parent)
    , _controller(controller)
{
    setObjectName(u"terminalSetupCard"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *card = W::card(u"terminalSetupFrame"_s, this);
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(10);
    // The column must already be installed on the frame here: both builders fetch it back through
    // card->layout() and add to it directly.
    _buildHeader(card);
    // Loading wins over expanded, so the fields are not created while the controller is still
    // loading; they copy their text once and would not follow a later change.
    if (_controller.loading.get())
        column->addWidget(W::spinner(22, card), 0, Qt::AlignCenter);
    else if (_controller.expanded.get())
        _buildForm(card);
    (void)_controller.fieldsFilled.get();
}

BranchFingerprintTerminalSetupCard::~BranchFingerprintTerminalSetupCard() = default;

QString BranchFingerprintTerminalSetupCard::hint()
{
    return tr("على الجهاز: خادم السحابة %1 — المنفذ 7788 (WebSocket، موصى به). IP المحلي أدناه اختياري فقط إذا فعّلت "
              "Web Server على الجهاز.")
        .arg(QString::fromUtf8(build::kTerminalServer));
}

void BranchFingerprintTerminalSetupCard::_buildHeader(QWidget *card)
{
    auto *header = new QPushButton(card);
    header->setObjectName(u"setupHeader"_s);
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    kit::makeTextButton(header, {});
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *icon = new AppIcon(AppIcon::Glyph::InfoOutline, 20, AppColors::primary(), header);
    // Lets clicks on the icon fall through to the button beneath it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    const bool linked = _controller.terminal.get().has_value();
    QLabel *title = W::text(
        linked ? tr("إعدادات ربط الجهاز") : tr("ربط جهاز بصمة بالفرع"), 15, 800, AppColors::titleText().name(), header);
    title->setObjectName(u"setupTitle"_s);
    row->addWidget(title, 1);
    auto *arrow = new QLabel(header);
    arrow->setObjectName(u"setupArrow"_s);
    arrow->setPixmap(assetIcon(_controller.expanded.get() ? u"chevron_up"_s : u"chevron_down"_s, AppColors::bodyText(),
        16, header->devicePixelRatioF()));
    row->addWidget(arrow);
    // QPushButton takes its size hint from its own text and icon, not from a layout placed inside
    // it, so the row needs an explicit height.
    header->setMinimumHeight(32);
    connect(header, &QPushButton::clicked, this, [this] { _controller.toggle(); });
    qobject_cast<QVBoxLayout *>(card->layout())->addWidget(header);
}

void BranchFingerprintTerminalSetupCard::_buildForm(QWidget *card)
{
    auto *column = qobject_cast<QVBoxLayout *>(card->layout());
    QLabel *guide = W::text(hint(), 12, 600, AppColors::bodyText().name(), card);
    guide->setObjectName(u"setupHint"_s);
    column->addWidget(guide);

    // Capturing this reference by reference in the handlers binds them to the controller itself,
    // not to the local name, so they stay valid after this method returns.
    TerminalSetupCardController &c = _controller;
    QLineEdit *name = field(u"terminalNameField"_s, c.name, tr("مثال: بصمة الفرع الرئيسي"), card);
    connect(name, &QLineEdit::textEdited, this, [&c](const QString &text) { c.name = text; });
    //: A label of the branch fingerprint terminal setup card.
    column->addWidget(W::labelledField(tr("اسم الجهاز"), {}, name, card));

    QLineEdit *serial = field(u"terminalSerialField"_s, c.serialNumber, tr("من شاشة الجهاز أو الملصق"), card);
    connect(serial, &QLineEdit::textEdited, this, [&c](const QString &text) { c.serialNumber = text; });
    column->addWidget(W::labelledField(tr("الرقم التسلسلي (SN)"), {}, serial, card));

    //: A text of the branch fingerprint terminal setup card.
    QLineEdit *lan = field(u"terminalLanField"_s, c.lanIp, tr("مثال: 192.168.1.50"), card);
    // The hint merely steers on-screen keyboards; it does not restrict the input, which is why the
    // handler below filters the text.
    lan->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Typed and pasted text alike: whatever is not a digit or "." is dropped.
    connect(lan, &QLineEdit::textChanged, this, [lan, &c](const QString &text) {
        const QString kept = TerminalSetupCardController::lanAddressCharacters(text);
        if (kept != text) {
            // Read before setText(), which moves the cursor to the end. Typing "a" into "192.168"
            // after the dot gives "192.a168" with the cursor at 5; one character is dropped, so it
            // returns to 4. When more characters are dropped than stand before the cursor, the
            // result is negative and is raised to 0.
            const int cursor = lan->cursorPosition() - int(text.size() - kept.size());
            lan->setText(kept);
            lan->setCursorPosition(std::max(0, cursor));
        }
        // setText() above triggers this handler again with the filtered text, so the nested run
        // stores the same value first and the repeat here is harmless.
        c.lanIp = kept;
    });
    column->addWidget(W::labelledField(tr("IP المحلي للجهاز (اختياري)"), {}, lan, card));

    QLineEdit *password = field(u"terminalPasswordField"_s, c.apiPassword, tr("فقط إذا منفذ 80 مفعّل على الجهاز"), card);
    password->setEchoMode(QLineEdit::Password);
    connect(password, &QLineEdit::textEdited, this, [&c](const QString &text) { c.apiPassword = text; });
    column->addWidget(W::labelledField(tr("كلمة مرور Web API (اختياري)"), {}, password, card));

    // The error belongs to the open form: while the card is collapsed or loading it is not drawn.
    if (const std::optional<QString> &error = c.error.get()) {
        QLabel *text = W::text(*error, 13, 700, AppColors::error().name(), card);
        text->setObjectName(u"setupError"_s);
        column->addWidget(text);
    }
    const bool linked = c.terminal.get().has_value();
    //: The button of the fingerprint terminal setup card that saves a linked terminal's changes.
    const QString saveText = tr("حفظ التعديلات");
    //: The button of the fingerprint terminal setup card that links the terminal to the branch.
    const QString linkText = tr("ربط الجهاز");
    QPushButton *save = W::busyButton(u"linkButton"_s, linked ? saveText : linkText, c.saving.get(), card);
    // Passing the card to detach() ties the running save to it as its context, while the values
    // come from what the field handlers have stored.
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(this, _controller.save()); });
    column->addWidget(save);
}

} // namespace corvantile

#include "moc_branch_fingerprint_terminal_setup_card.cpp"
