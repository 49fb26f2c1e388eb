#include "controller/prompts.h"

#include <stdexcept>

namespace corvantile {

namespace {

Prompts *installed = nullptr;

} // namespace

Prompts::~Prompts()
{
    if (installed == this)
        installed = nullptr;
}

Prompts &Prompts::current()
{
    if (!installed)
        throw std::logic_error("no prompts installed: build the route table or install a test's answers");
    return *installed;
}

Prompts *Prompts::install(Prompts *prompts)
{
    return std::exchange(installed, prompts);
}

void Prompts::installDefault(Prompts *prompts)
{
    if (!installed)
        installed = prompts;
}

QCoro::Task<std::optional<Prompts::MonthChoice>> Prompts::pickMonth(int, int, int)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> Prompts::chooseRow(QString, QStringList, QString, bool)
{
    co_return std::nullopt;
}

} // namespace corvantile
