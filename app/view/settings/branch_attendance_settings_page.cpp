/*
 * Lets the attendance modes and terminal limits of one branch be edited and saved. The constructor
 * makes the controller and starts it; build then draws a ring, a failure with its retry, or the
 * settings, as the controller's loading and error say. Choices and typed minutes go straight into
 * the controller, and the save button calls its save. The page also owns the controllers of the
 * two terminal cards and remembers the scroll position, so these outlast a rebuild of the widgets;
 * _syncCards has to bring the card controllers up to date before the cards are drawn.
 */
#include "view/settings/branch_attendance_settings_page.h"

#include "controller/settings/branch_attendance_settings_controller.h"
#include "controller/settings/terminal_setup_card_controller.h"
#include "controller/settings/terminal_status_card_controller.h"
#include "utils/app_colors.h"
#include "view/payroll/typed_entry_guard.h"
#include "view/settings/attendance_settings_widgets.h"
#include "view/settings/branch_fingerprint_terminal_setup_card.h"
#include "view/settings/branch_fingerprint_terminal_status_card.h"
#include "widget/load_failure.h"
#include "widget/number_field_validator.h"
#include "widget/page_frame.h"

#include "platform/detach.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAttendanceSettingsPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using W = AttendanceSettingsWidgets;

namespace {

// Serves both the employees and the branch admins. The first text of a pair is the value handed to
// the controller, the second is only shown.
QList<W::ModeOption> employeeOptions()
{
    //: A text of the branch attendance settings page.
    return {{u"mobile"_s, BranchAttendanceSettingsPage::tr("تطبيق الموبايل")},
        //: A text of the branch attendance settings page.
        {u"terminal"_s, BranchAttendanceSettingsPage::tr("جهاز البصمة")}};
}

// Adds hybrid, which the other two groups are not offered. With two chips a line, the third option
// stands alone on a second line.
QList<W::ModeOption> delegateOptions()
{
    //: A text of the branch attendance settings page.
    return {{u"mobile"_s, BranchAttendanceSettingsPage::tr("تطبيق الموبايل")},
        {u"hybrid"_s, BranchAttendanceSettingsPage::tr("هجين (موصى به)")},
        {u"terminal"_s, BranchAttendanceSettingsPage::tr("جهاز البصمة فقط")}};
}

// Keeps target equal to the field's text, an emptied field included. The field holds a reference
// to target, so the string must live longer than the field. The starting text is set before the
// connection is made and so is not written back.
QLineEdit *minutesField(const QString &name, const QString &text, QString &target, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    edit->setValidator(new NumberFieldValidator(u"[0-9]"_s, NumberFieldValidator::Grouping::none, edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&target](const QString &typed) { target = typed; });
    return edit;
}

} // namespace

BranchAttendanceSettingsPage::BranchAttendanceSettingsPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new BranchAttendanceSettingsController(argument, this))
{
    setObjectName(u"branchAttendanceSettingsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The guard holds the controller weakly: asked after the controller is gone, it answers that
    // nothing was typed.
    guardTypedEntry(this, [c = QPointer(_controller)] { return c && c->hasTypedValues(); });
    _controller->start();
}

BranchAttendanceSettingsPage::~BranchAttendanceSettingsPage() = default;

TerminalSetupCardController *BranchAttendanceSettingsPage::setupCard() const
{
    return _setup;
}

TerminalStatusCardController *BranchAttendanceSettingsPage::statusCard() const
{
    return _status;
}

// Makes, keeps or deletes the card controllers to match what is about to be shown. It relies on
// _setup and _status reading as null once deleted, since they are tested again later without being
// cleared here.
void BranchAttendanceSettingsPage::_syncCards(bool terminalBlock, bool statusCard, int generation)
{
    if (!terminalBlock) {
        delete _setup;
        delete _status;
        // -1 marks that no status card exists.
        _statusGeneration = -1;
        return;
    }
    // The setup controller is made once and kept through rebuilds while the terminal block is
    // shown, so a rebuild does not load it again. A new generation leaves it alone too.
    if (!_setup) {
        BranchAttendanceSettingsController *page = _controller;
        _setup = new TerminalSetupCardController(
            _controller->branchId(), [page] { page->onTerminalLinked(); }, this);
        // The load is detached on the card's controller and not on the page, as the controller can
        // be deleted while the page lives on.
        platform::detach(_setup, _setup->load());
    }
    if (!statusCard) {
        delete _status;
        // A status controller lasts as long as its generation. One made at generation 1 stays
        // through rebuilds; when the controller's counter reads 2 it is deleted, and a new one is
        // made and refreshed.
        _statusGeneration = -1;
    } else if (!_status || _statusGeneration != generation) {
        delete _status;
        _status = new TerminalStatusCardController(_controller->branchId(), this);
        _statusGeneration = generation;
        platform::detach(_status, _status->refresh());
    }
}

// Loading is looked at before the error, so a retry that sets loading shows the ring even if an
// old error is still there.
void BranchAttendanceSettingsPage::build(QWidget *content)
{
    BranchAttendanceSettingsController &c = *_controller;
    const bool loading = c.loading.get();
    const std::optional<QString> &error = c.error.get();
    PageFrame::Options options;
    //: A title of the branch attendance settings page.
    options.title = tr("إعدادات الحضور");
    options.barBackground = AppColors::pageBackground();
    // Only the settings scroll. The ring and the failure stand between two equal stretches in the
    // middle of the page, and the scroll area is asked for only after both of those cases have
    // returned.
    options.scrolls = !loading && !error;
    options.margins = QMargins(18, 12, 18, 24);
    options.spacing = 12;
    const PageFrame frame(content, options);
    QVBoxLayout *list = frame.column();
    if (loading) {
        // Loading, like a failure, drops both card controllers, so the settings drawn afterwards
        // start with fresh ones.
        _syncCards(false, false, 0);
        list->addStretch(1);
        list->addWidget(W::spinner(36, content), 0, Qt::AlignCenter);
        list->addStretch(1);
        return;
    }
    if (error) {
        _syncCards(false, false, 0);
        list->addStretch(1);
        QWidget *failure = loadFailure(
            *error, [this] { platform::detach(this, _controller->load()); }, content);
        failure->setObjectName(u"attendanceSettingsLoadFailure"_s);
        list->addWidget(failure);
        list->addStretch(1);
        return;
    }
    QScrollArea *scroll = frame.scroll();
    scroll->setObjectName(u"settingsScroll"_s);
    QWidget *body = frame.body();
    body->setObjectName(u"settingsBody"_s);
    _buildBody(list, body);
    list->addStretch(1);
    // A rebuild (a chip, a card's state) keeps the place in the list.
    const int keep = _scrollValue;
    // The position is set on the next turn of the event loop, because a scroll bar clamps its
    // value to its range and the new body has not been laid out yet. With scroll as the context,
    // the call is dropped if a further rebuild deletes the area first.
    QTimer::singleShot(0, scroll, [scroll, keep] { scroll->verticalScrollBar()->setValue(keep); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { _scrollValue = value; });
}

void BranchAttendanceSettingsPage::_buildBody(QVBoxLayout *list, QWidget *content)
{
    BranchAttendanceSettingsController &c = *_controller;
    if (const QString &name = c.branchName.get(); !name.isEmpty()) {
        QLabel *title = W::text(name, 18, 800, AppColors::titleText().name(), content);
        title->setObjectName(u"branchNameText"_s);
        list->addWidget(title);
    }
    list->addWidget(
        W::text(tr("اختر كيف يسجّل كل فئة الحضور في هذا الفرع. عند «جهاز البصمة» يُخفى كارد الحضور من التطبيق "
                   "ويُرفض التسجيل من الموبايل."),
            13, 600, AppColors::bodyText().name(), content));
    // In the three mode sections a tap only sets the mode in the controller; save is called from
    // the button at the end of the list.
    list->addWidget(W::modeSection(
        //: A text of the branch attendance settings page.
        u"employeesMode"_s, tr("الموظفون"), tr("حضور وانصراف يومي من الفرع"), c.employeesMode.get(), employeeOptions(),
        [&c](const QString &mode) { c.employeesMode.set(mode); }, content));
    list->addWidget(W::modeSection(
        //: A text of the branch attendance settings page.
        u"delegatesMode"_s, tr("المندوبون"), tr("هجين: الفرع عبر الجهاز، زيارات المهام من الموبايل"),
        c.delegatesMode.get(), delegateOptions(), [&c](const QString &mode) { c.delegatesMode.set(mode); }, content));
    list->addWidget(W::modeSection(
        //: A text of the branch attendance settings page.
        u"branchAdminsMode"_s, tr("مديرو الفروع"), tr("من لديهم حضور مفعّل في حسابهم"), c.branchAdminsMode.get(),
        employeeOptions(), [&c](const QString &mode) { c.branchAdminsMode.set(mode); }, content));
    const bool terminalBlock = c.showTerminalSection();
    // This must come before the terminal block is built, which adds a card for each controller it
    // finds. The setup card needs only the block to be shown, the status card also needs a
    // terminal.
    _syncCards(terminalBlock, terminalBlock && c.hasTerminal.get(), c.statusCardGeneration.get());
    if (terminalBlock)
        _buildTerminalBlock(list, content);
    //: A button of the branch attendance settings page.
    QPushButton *save = W::busyButton(u"saveSettingsButton"_s, tr("حفظ الإعدادات"), c.saving.get(), content);
    connect(save, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->save()); });
    list->addWidget(save);
}

void BranchAttendanceSettingsPage::_buildTerminalBlock(QVBoxLayout *list, QWidget *content)
{
    BranchAttendanceSettingsController &c = *_controller;
    QWidget *section = W::card(u"terminalPunchSettings"_s, content);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(10);
    column->addWidget(W::text(tr("إعدادات جهاز البصمة"), 15, 800, AppColors::titleText().name(), section));
    column->addWidget(W::text(tr("0 = بدون حد. تُطبَّق على حضور/انصراف الموظفين من الجهاز في هذا الفرع فقط."), 12, 600,
        AppColors::bodyText().name(), section));
    // In the three fields the same controller string is both the starting text and the target, so
    // minutes typed before a rebuild are shown again after it.
    column->addWidget(W::labelledField(tr("الحد الأدنى بين بصمة الحضور والانصراف (دقيقة)"),
        tr("0 = بدون حد — يمنع انصرافاً سريعاً بعد حضور بالغلط"),
        minutesField(u"minGapField"_s, c.minGapText, c.minGapText, section), section));
    column->addWidget(W::labelledField(tr("نافذة تسجيل الحضور (دقيقة من بداية الدوام)"),
        tr("0 = بدون حد — بعدها لا يُحسب حضور من الجهاز"),
        minutesField(u"checkInWindowField"_s, c.checkInWindowText, c.checkInWindowText, section), section));
    column->addWidget(W::labelledField(tr("أقرب وقت مسموح للانصراف (دقيقة قبل نهاية الدوام)"),
        tr("0 = بدون حد — مثال 15: لا يُسمح بالانصراف إلا قبل 15 دقيقة من نهاية الدوام"),
        minutesField(u"checkOutWindowField"_s, c.checkOutWindowText, c.checkOutWindowText, section), section));
    list->addWidget(section);
    // The cards work on controllers owned by the page, passed by reference, and a card is left out
    // when its controller does not exist.
    if (_setup)
        list->addWidget(new BranchFingerprintTerminalSetupCard(*_setup, content));
    // The generation is part of the name: at generation 3 the card is called fp-terminal-3.
    if (_status)
        list->addWidget(new BranchFingerprintTerminalStatusCard(
            *_status, u"fp-terminal-"_s + QString::number(_statusGeneration), content));
}

} // namespace corvantile

#include "moc_branch_attendance_settings_page.cpp"
