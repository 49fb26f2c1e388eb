#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace corvantile {

struct UsageGuideTopic;

// What the usage guide's list and topic pages are drawn with.
namespace usageguide {

// The page: the bar with its back and title over a scrolling column (returned) on the page background.
[[nodiscard]] QVBoxLayout *scaffold(QWidget *content, const QString &title, const QString &bodyName, int spacing);
// The guide's card look (white, thin border, rounded) on a widget with the given object name.
void applyCardLook(QWidget *card, const QString &name);
// A white card with the guide's border.
[[nodiscard]] QWidget *card(const QString &name, QWidget *parent);
// The tinted square with the topic's icon, shared by the list's cards and the topic page.
[[nodiscard]] QWidget *iconBox(const UsageGuideTopic &topic, int side, QWidget *parent);

} // namespace usageguide

} // namespace corvantile
