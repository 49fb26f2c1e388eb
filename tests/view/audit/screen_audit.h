#pragma once

#include <QList>
#include <QString>

class QMenu;
class QWidget;

namespace testsupport {

// The rules every screen keeps; each finding names one.
enum class AuditRule {
    outside, // past the window, its parent or a viewport that does not scroll that way
    alignment, // right-to-left text set against the left edge, or a widget laid out left to right
    missingGlyph, // a character the widget's own font cannot draw
    clippedText, // a label's or button's text wider or higher than the widget, neither elided nor wrapped
    symbolIcon, // a text symbol or emoji standing for an icon
    tabUnreachable, // an enabled input or button that Tab never reaches
    scrollBarDirection, // a vertical bar at its top with the thumb elsewhere
    unnamedControl, // a button without visible text, accessible name or tooltip; a painted list row without text
    noFocusMark, // a Tab stop whose edge looks the same focused by Tab as not focused
    noOpeningFocus, // a page or sheet that opens with the focus outside it although it names its main action or field
    cutText, // a text element's lines leave part of its text out without an ellipsis, break a word, or elide it
             // beside empty room
    typeTooSmall, // text smaller than the design's smallest text
    seeThrough, // a message card that lets what lies under it show through
    pastTheScreen, // a dialog window past the screen's available area
};

[[nodiscard]] QString ruleName(AuditRule rule);
[[nodiscard]] QList<AuditRule> allRules();

struct AuditFinding
{
    AuditRule rule = AuditRule::outside;
    // The widget: its class, object name and a few of its words, with the object names above it.
    QString widget;
    QString detail;
};

// Checks every visible widget of the window (a right-to-left window) against every rule.
[[nodiscard]] QList<AuditFinding> auditWindow(QWidget *window);
// The same for one layer of the window (a dialog, a sheet, a snackbar) and what it holds.
[[nodiscard]] QList<AuditFinding> auditWidgets(QWidget *window, QWidget *layer);
// An open menu: its widgets, and each of its items against the rules that fit one (direction, glyphs, symbols,
// clipping, a name), and the menu against the screen.
[[nodiscard]] QList<AuditFinding> auditMenu(QMenu *menu);
// Focuses each Tab stop of the layer by Tab and looks for a mark at its edge; the focus moves.
[[nodiscard]] QList<AuditFinding> auditFocusMarks(QWidget *window, QWidget *layer);

} // namespace testsupport
