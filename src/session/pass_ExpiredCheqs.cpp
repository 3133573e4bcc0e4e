#include "session/pass_Unit.h"

#include "program/Program.h"

void TfrmPass::show_expired_on_run(const std::string& days)
{
    // The list of cheques falling due comes with the treasury.
}
