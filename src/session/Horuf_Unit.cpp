/*
 * Sets one connection's timeout and forwards the amount text to the free function.
 */
#include "session/Horuf_Unit.h"

#include "session/AmountWords.h"

TdmHoruf::TdmHoruf(Program& prog)
    : prog(prog)
{
    ADOConnection.set_connect_timeout(240);
}

std::string TdmHoruf::Ragham_be_horuf(const std::string& S) const
{
    // Without the leading :: the method would call itself endlessly.
    return ::Ragham_be_horuf(S);
}
