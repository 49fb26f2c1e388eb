/*
 * Stores a builder function and runs it at each build() call; the builder must not be empty and
 * what it captures must outlive the section.
 */
#include "widget/live_section.h"

namespace corvantile {

LiveSection::LiveSection(std::function<void(QWidget *content)> builder, QWidget *parent)
    : platform::View(parent)
    , _builder(std::move(builder))
{ }

LiveSection::~LiveSection() = default;

void LiveSection::build(QWidget *content)
{
    _builder(content);
}

} // namespace corvantile

#include "moc_live_section.cpp"
