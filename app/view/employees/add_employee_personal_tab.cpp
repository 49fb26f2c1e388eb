/*
 * Builds the first tab from two cards: the main form with the photo, and the identity documents.
 * Inputs are bound to the controller's fields, and buttons start the controller's pick and remove
 * methods, so nothing entered is kept in these widgets. The photo and the document thumbs choose
 * their picture alike: a local file first, then the stored upload, then a placeholder icon. The
 * "formField" names set here are those by which the page finds an input that the controller
 * refuses.
 */
#include "view/employees/add_employee_page.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "view/employees/add_employee_form_parts.h"
#include "view/employees/desktop_form_row.h"
#include "view/employees/employee_bulk_apply_marks.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/cached_net_image.h"
#include "widget/local_image.h"
#include "widget/my_text.h"
#include "widget/network_image_preview_dialog.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace marks = employee_bulk_apply_marks;
using Field = EmployeeBulkApplyField;
using add_employee_form::card;
using add_employee_form::column;
using add_employee_form::glyph;
using add_employee_form::labelled;
using add_employee_form::makeBold;
using add_employee_form::note;
using add_employee_form::section;
using add_employee_form::textStyle;

namespace {

MyText *centredText(const QString &text, QWidget *parent)
{
    MyText::Style style = textStyle(AppColors::bodyText());
    // Centres the text inside the label itself. The "no documents" text needs this, since its
    // layout stretches it across the card instead of centring the label.
    style.textAlign = Qt::AlignHCenter;
    return new MyText(text, 13, style, parent);
}

} // namespace

// The first tab: the personal information with the photo and the identity documents.
QWidget *AddEmployeePage::_personalTab(QWidget *parent)
{
    // Built without a parent, like the main form card, because the row below receives both.
    auto *ids = card(u"idDocumentsSection"_s, nullptr);
    column(ids)->addWidget(section([this](QWidget *c) { _buildIdDocuments(c); }, ids));
    // The threshold is the same 680 that personalCardsSideBySide() tests, so both must keep using
    // kPersonalSideBySide.
    auto *row = new DesktopFormRow(_mainFormCard(nullptr), ids, kPersonalSideBySide, parent, 3, 2);
    row->setObjectName(u"personalLayout"_s);
    return row;
}

// Lays out the photo, its caption and two rows of paired inputs. The labels and inputs are made
// without a parent and handed to the rows that hold them.
QWidget *AddEmployeePage::_mainFormCard(QWidget *parent)
{
    AddEmployeeController *c = &_c();
    auto *box = card(u"mainFormCard"_s, parent);
    auto *layout = column(box, 18, 12);
    layout->addWidget(section([this](QWidget *content) { _buildPhoto(content); }, box), 0, Qt::AlignHCenter);
    auto *caption = centredText(tr("الصورة الشخصية (اختياري)"), box);
    layout->addWidget(caption, 0, Qt::AlignHCenter);

    AuthInputField::Options nameOptions;
    nameOptions.prefix = glyph(u"person"_s, AppColors::mutedText(), 20);
    auto *name = new AuthInputField(c->fullNameField, tr("ما اسم الموظف؟"), nameOptions);
    // This text must stay equal to the one placeOf() gives for fullName; the same goes for the
    // phone, job title and first work day inputs below.
    name->setProperty("formField", u"fullNameField"_s);
    AuthInputField::Options phoneOptions;
    phoneOptions.prefix = glyph(u"phone"_s, AppColors::mutedText(), 20);
    // Input methods read this hint to offer a dialling keypad.
    phoneOptions.keyboardType = Qt::ImhDialableCharactersOnly;
    auto *phone = new AuthInputField(c->phoneField, u"07xxxxxxxxx"_s, phoneOptions);
    phone->setProperty("formField", u"phoneField"_s);
    //: A label of the add employee page.
    layout->addWidget(new DesktopFormRow(labelled(tr("اسم الموظف"), name, nullptr),
        //: A label of the add employee page.
        labelled(tr("رقم الهاتف"), phone, nullptr), DesktopFormRow::kFormRowBreakpoint, box));

    AuthInputField::Options jobOptions;
    jobOptions.prefix = glyph(u"briefcase"_s, AppColors::mutedText(), 20);
    auto *job = new AuthInputField(c->jobTitleField, tr("اضف دور الموظف داخل الشركة"), jobOptions);
    job->setProperty("formField", u"jobTitleField"_s);
    AuthInputField::Options dayOptions;
    // The day is chosen and not typed: a tap starts the controller's pickFirstWorkDay(), and the
    // input shows what firstWorkDayField holds.
    dayOptions.readOnly = true;
    dayOptions.onTap = [c] { platform::detach(c, c->pickFirstWorkDay()); };
    dayOptions.suffix
        = marks::fieldSuffix(c, Field::firstWorkDay, glyph(u"calendar"_s, AppColors::bodyText(), 20), nullptr);
    auto *day = new AuthInputField(
        c->firstWorkDayField, tr("يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"), dayOptions);
    day->setProperty("formField", u"firstWorkDayField"_s);
    // Side by side only where both hints show whole: the Kurdish job title's is long.
    const double breakpoint = std::max(DesktopFormRow::kFormRowBreakpoint,
        DesktopFormRow::breakpointForColumns(std::max(job->wholeHintWidth(), day->wholeHintWidth())));
    //: A label of the add employee page.
    layout->addWidget(new DesktopFormRow(labelled(tr("المسمى الوظيفي"), job, nullptr),
        labelled(tr("تاريخ أول يوم مباشرة"), day, nullptr), breakpoint, box));
    return box;
}

// Shows one of three pictures: the newly picked file, else the stored photo, else a person icon. A
// new pick thus hides the stored photo before anything is saved.
void AddEmployeePage::_buildPhoto(QWidget *content)
{
    AddEmployeeController *c = &_c();
    const int side = px(112);
    // The box is 8 larger than the picture in both directions. In design sizes, 112 + 8 = 120, and
    // the button of 34 starts at y 120 - 34 = 86, so it juts out 8 beyond the picture's left and
    // lower edges.
    content->setFixedSize(side + px(8), side + px(8));
    auto *photo = new QWidget(content);
    photo->setObjectName(u"profilePhotoBox"_s);
    // Plain geometry counts from the left even in a right-to-left page, so the free strip of px(8)
    // is on the left, where the button goes.
    photo->setGeometry(px(8), 0, side, side);
    kit::paintCard(photo, {avatarBackground(), QColor(), px(20), 0});
    auto *inside = column(photo);
    const std::optional<QString> picked = c->pickedProfileImagePath.get();
    // The result may be missing or empty; both cases lead to the placeholder below.
    const std::optional<QString> stored = resolvedUploadUrl(c->profileImageUrl.get());
    // Serves two cases: the placeholder when there is no photo, and the error element when a
    // stored photo cannot be shown.
    const auto personIcon = [](QWidget *parent) { return glyph(u"person"_s, AppColors::mutedText(), 48, parent); };
    if (picked && !picked->isEmpty()) {
        auto *image = new LocalImage(*picked, LocalImage::Fit::Cover, px(20), avatarBackground(), photo);
        image->setObjectName(u"profilePhotoLocal"_s);
        inside->addWidget(image);
    } else if (stored && !stored->isEmpty()) {
        CachedNetImage::Options options;
        options.cornerRadius = px(20);
        options.errorElement = personIcon;
        auto *image = new CachedNetImage(*stored, QSize(side, side), options, photo);
        image->setObjectName(u"profilePhotoNetwork"_s);
        inside->addWidget(image);
    } else {
        QLabel *icon = personIcon(photo);
        icon->setObjectName(u"profilePhotoPlaceholder"_s);
        inside->addWidget(icon);
    }
    auto *add = new QToolButton(content);
    add->setObjectName(u"pickProfilePhotoButton"_s);
    add->setFixedSize(px(34), px(34));
    add->setCursor(Qt::PointingHandCursor);
    //: A text of the add employee page.
    const QString pick = tr("اختيار صورة");
    add->setToolTip(pick);
    // The button has an icon and no text, so screen readers need this name to announce it.
    add->setAccessibleName(pick);
    // The icon is drawn for the screen's pixel ratio, which keeps it sharp on high-density
    // displays.
    add->setIcon(QIcon(assetIcon(u"add"_s, Qt::white, px(20), add->devicePixelRatioF())));
    add->setIconSize(QSize(px(20), px(20)));
    kit::makeIconButton(add, {AppColors::primary(), AppColors::surface(), px(17), 2});
    // Lower end corner: lower left in right to left.
    add->move(0, side + px(8) - px(34));
    connect(add, &QToolButton::clicked, c, [c] { platform::detach(c, c->onPickProfileImage()); });
}

// Builds the header, then either a short text for an empty list or a grid of thumbs, and last the
// button that adds images.
void AddEmployeePage::_buildIdDocuments(QWidget *content)
{
    AddEmployeeController *c = &_c();
    auto *layout = column(content, 16, 12);
    auto *header = new QHBoxLayout;
    header->setSpacing(px(10));
    header->addWidget(glyph(u"folder"_s, AppColors::primary(), 22, content), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    //: A text of the add employee page.
    texts->addWidget(new MyText(tr("صور المستمسكات"), 15, textStyle(AppColors::titleText(), QFont::Bold), content));
    texts->addWidget(note(tr("اختياري — يمكنك اختيار أكثر من صورة"), content));
    header->addLayout(texts, 1);
    layout->addLayout(header);
    // One copy of the list serves the whole build, so the index given to each thumb matches the
    // slot it shows.
    const QList<EmployeeIdDocSlot> documents = c->idDocuments.get();
    if (documents.isEmpty()) {
        auto *empty = centredText(tr("لم تُضف أي صورة بعد"), content);
        empty->setObjectName(u"idDocumentsEmpty"_s);
        layout->addWidget(empty);
    } else {
        auto *wrap = new QWidget(content);
        wrap->setObjectName(u"idDocumentThumbs"_s);
        auto *grid = new QGridLayout(wrap);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(px(10));
        const int perLine = 3;
        for (int i = 0; i < documents.size(); ++i)
            grid->addWidget(
                _idDocThumb(i, documents.at(i), wrap), i / perLine, i % perLine, Qt::AlignLeading | Qt::AlignTop);
        // Column 3 holds no thumb and takes all the spare width, so the thumbs stay together at
        // the start instead of spreading out.
        grid->setColumnStretch(perLine, 1);
        layout->addWidget(wrap);
    }
    //: A button of the add employee page.
    auto *add = new QPushButton(tr("إضافة صور"), content);
    add->setObjectName(u"addIdDocumentsButton"_s);
    add->setCursor(Qt::PointingHandCursor);
    add->setMinimumHeight(px(42));
    add->setIcon(QIcon(assetIcon(u"image"_s, AppColors::primary(), px(18), devicePixelRatioF())));
    makeBold(add);
    kit::makeOutlined(add, {AppColors::surface(), AppColors::primary(), px(12), 2}, AppColors::primary());
    connect(add, &QPushButton::clicked, c, [c] { platform::detach(c, c->pickIdDocuments()); });
    layout->addWidget(add);
}

// Makes one tile with the picture, a preview on tap and a remove button in its corner. The index
// is the slot's place in the controller's list.
QWidget *AddEmployeePage::_idDocThumb(int index, const EmployeeIdDocSlot &slot, QWidget *parent)
{
    AddEmployeeController *c = &_c();
    const int side = px(84);
    auto *thumb = new TapTile(parent);
    thumb->setObjectName(u"idDocThumb%1"_s.arg(index));
    // The tile is px(6) larger than the picture, which sits at the lower right. In design sizes
    // the tile is 90 wide, so the remove button of 24 starts at x 66 and y 0 and rises 6 above the
    // picture.
    thumb->setFixedSize(side + px(6), side + px(6));
    auto *frame = new QWidget(thumb);
    frame->setGeometry(px(6), px(6), side, side);
    auto *inside = column(frame);
    // localPath is dereferenced only when isLocal() holds. A path of spaces becomes empty here,
    // and the slot then falls back to its stored address.
    const QString local = slot.isLocal() ? slot.localPath->trimmed() : QString();
    // Resolved only when there is no local path, so at most one of the two sources is set for the
    // picture and for the preview.
    const std::optional<QString> url
        = local.isEmpty() ? resolvedUploadUrl(slot.storedUrl.value_or(QString()).trimmed()) : std::nullopt;
    // Stands in for a stored image that cannot be shown. It paints its own rounded background, so
    // the tile keeps its shape.
    const auto broken = [](QWidget *p) {
        QLabel *icon = glyph(u"broken_image"_s, AppColors::mutedText(), 26, p);
        icon->setObjectName(u"idDocBroken"_s);
        kit::paintCard(icon, {avatarBackground(), QColor(), px(12), 0});
        return icon;
    };
    // Depends on whether the slot has a source, not on whether the image loads: a tile showing the
    // broken icon can still be tapped, the placeholder cannot.
    bool previewable = true;
    if (!local.isEmpty()) {
        inside->addWidget(new LocalImage(local, LocalImage::Fit::Cover, px(12), avatarBackground(), frame));
    } else if (url && !url->isEmpty()) {
        CachedNetImage::Options options;
        options.cornerRadius = px(12);
        options.errorElement = broken;
        inside->addWidget(new CachedNetImage(*url, QSize(side, side), options, frame));
    } else {
        previewable = false;
        QLabel *icon = glyph(u"image"_s, AppColors::mutedText(), 26, frame);
        icon->setObjectName(u"idDocPlaceholder"_s);
        kit::paintCard(icon, {avatarBackground(), QColor(), px(12), 0});
        inside->addWidget(icon);
    }
    thumb->setProperty("previewable", previewable);
    if (previewable) {
        thumb->setCursor(Qt::PointingHandCursor);
        // Copies both sources, as the handler runs after this method has returned. An unset
        // address is passed on as an empty string, and the local path then names the picture.
        connect(thumb, &TapTile::tapped, thumb, [local, url] {
            NetworkImagePreviewOptions options;
            options.localPath = local;
            options.minimumScale = 0.6;
            options.boxed = true;
            options.brokenImageIcon = true;
            showNetworkImagePreviewDialog(url.value_or(QString()), options);
        });
    }
    auto *remove = new QToolButton(thumb);
    remove->setObjectName(u"removeIdDocButton"_s);
    remove->setFixedSize(px(24), px(24));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(QIcon(assetIcon(u"close"_s, Qt::white, px(14), devicePixelRatioF())));
    kit::makeIconButton(remove, {AppColors::error(), AppColors::surface(), px(12), 2});
    // Upper start corner: upper right in right to left.
    remove->move(thumb->width() - px(24), 0);
    // Keeps the button above the picture frame, which it overlaps; beneath it, the button would be
    // partly hidden and lose clicks there.
    remove->raise();
    // The index is fixed when the tile is built, so the tiles must be built anew after the list
    // changes: once slot 0 is removed, the former slot 1 is number 0.
    connect(remove, &QToolButton::clicked, c, [c, index] { c->removeIdDocAt(index); });
    return thumb;
}

} // namespace corvantile
