/*
 * Keeps a text box as tall as its wrapped text and passes what is typed to an observable value.
 * Edits and resizes both end in _fitHeight, which has wrappedLineCount lay the text out at the
 * width inside the padding and then fixes the editor's height. Data flows one way: the value fills
 * the editor once, in the constructor, and from then on only receives text.
 */
#include "view/settings/procedure_rule_reason_field.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

QFont reasonFont(const QString &text)
{
    return appFontFor(text, px(17), QFont::DemiBold);
}

} // namespace

ProcedureRuleReasonField::ProcedureRuleReasonField(
    platform::Observable<QString> &value, const QString &hint, const QColor &hintColour, QWidget *parent)
    : QWidget(parent)
    , _value(&value)
    , _edit(new QPlainTextEdit(this))
{
    setObjectName(u"reasonField"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::grayMist(), 12, 1});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(kPadding), px(8), px(kPadding), px(8));
    _edit->setObjectName(u"reasonEdit"_s);
    _edit->setFrameShape(QFrame::NoFrame);
    _edit->setLayoutDirection(Qt::RightToLeft);
    _edit->setPlaceholderText(hint);
    // An empty field shows the hint, so the font is then chosen for the hint's text.
    _edit->setFont(reasonFont(value.peek().isEmpty() ? hint : value.peek()));
    kit::seeThrough(_edit);
    kit::setTextColour(_edit, AppColors::appBarTitle());
    QPalette palette = _edit->palette();
    palette.setColor(QPalette::PlaceholderText, hintColour);
    _edit->setPalette(palette);
    // The default document margin would narrow the lines, and the editor would wrap earlier than
    // wrappedLineCount reckons.
    _edit->document()->setDocumentMargin(0);
    QTextOption option = _edit->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    // Without AlignAbsolute, right-to-left text would mirror AlignRight to the left edge.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    _edit->document()->setDefaultTextOption(option);
    // Set before the connect below, so the starting text is not written back into the value.
    _edit->setPlainText(value.peek());
    layout->addWidget(_edit);
    connect(_edit, &QPlainTextEdit::textChanged, this, &ProcedureRuleReasonField::_onTextChanged);
    _fitHeight();
}

ProcedureRuleReasonField::~ProcedureRuleReasonField() = default;

int ProcedureRuleReasonField::wrappedLineCount(const QString &text, qreal width)
{
    if (text.isEmpty())
        return 1;
    QTextLayout layout(text, reasonFont(text));
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line needs its width before the next is created, because the next one starts where
        // this one ended. At least 1 is used, as the width may be zero before the first layout.
        line.setLineWidth(std::max<qreal>(width, 1));
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

void ProcedureRuleReasonField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _fitHeight();
}

void ProcedureRuleReasonField::_onTextChanged()
{
    const QString text = _edit->toPlainText();
    // The pointer clears itself if the value is destroyed first; typing then only adjusts the
    // height.
    if (_value)
        _value->set(text);
    _fitHeight();
}

// Fixing the height can resize the field and lead back here. At an unchanged width the line count
// is the same, so the second pass sets the same height and it settles.
void ProcedureRuleReasonField::_fitHeight()
{
    const qreal available = std::max<qreal>(width() - 2 * px(kPadding), 1);
    _lines = std::clamp(wrappedLineCount(_edit->toPlainText(), available), 1, kMaxLines);
    const qreal lineHeight = QFontMetricsF(_edit->font()).lineSpacing();
    // With three lines of 22.4 pixels the product is 67.2, rounded up to 68; the frame adds 0
    // because it is switched off, so the height is 72. Twenty lines count as 15, and the rest
    // scrolls.
    _edit->setFixedHeight(static_cast<int>(std::ceil(_lines * lineHeight)) + 2 * _edit->frameWidth() + 4);
}

} // namespace corvantile

#include "moc_procedure_rule_reason_field.cpp"
