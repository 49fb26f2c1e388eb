#pragma once

#include <QString>

namespace corvantile {

// One question of the fixed help list and its answer.
struct FaqItem
{
    QString question;
    QString answer;
};

} // namespace corvantile
