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

void Prompts::confirmBranchDelete(BranchItem, std::function<void()>)
{ }

} // namespace corvantile
